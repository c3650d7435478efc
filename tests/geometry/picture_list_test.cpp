// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The picture list: the file names a user's own bitmaps may have.
#include "PictureList.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(PictureListTest, FileNamesAreDistinctBitmaps)
{
    std::set<std::string> names;
    for (const auto& picture : geometry::kPictures) {
        const std::string name = picture.file;
        EXPECT_TRUE(name.ends_with(".bmp")) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

} // namespace
