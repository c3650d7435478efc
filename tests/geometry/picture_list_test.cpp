// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The picture list: file names and the legend read as one line.
#include "PictureList.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using geometry::kPictures;
using geometry::PictureDescription;
using geometry::TPicture;

TEST(PictureListTest, FileNamesAreDistinctBitmaps)
{
    std::set<std::string> names;
    for (const auto& picture : kPictures) {
        const std::string name = picture.file;
        EXPECT_TRUE(name.ends_with(".bmp")) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

struct TDescriptionCase
{
    const char* name;
    TPicture picture;
    const char* description;
};

class PictureDescriptionTest : public testing::TestWithParam<TDescriptionCase>
{
};

TEST_P(PictureDescriptionTest, LegendOnOneLine)
{
    EXPECT_EQ(PictureDescription(GetParam().picture), GetParam().description);
}

const TDescriptionCase kDescriptionCases[] = {
    {"OneDimension", TPicture::AreaCircle, "A: radius"},
    {"SeveralDimensions", TPicture::VolPdRectangle,
     "A: length of base, B: width of base, C: height"},
    {"ContinuedLineJoined", TPicture::SaPrismPolygon,
     "A: length of apothem, B: height of prism, C: perimeter of base (red edge)"},
    {"ContinuedLineInTheMiddle", TPicture::SaPrismTriangle,
     "A: height of base, B: length of base, C: perimeter of base (red edge), D: height"},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureDescriptionTest, testing::ValuesIn(kDescriptionCases),
                         [](const testing::TestParamInfo<TDescriptionCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
