// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
// The differential run: random expressions through the engine, compared with what the
// engine gave when the reference was written.
//
//   differential_run table COUNT SEED          the table of the normal test run (expression,
//                                              tab, outcome; one line a case)
//   differential_run digest COUNT SEED         one digest for every 100,000 cases
//   differential_run check COUNT SEED FILE     the digests compared with FILE's; the cases of
//                                              a block that differs are printed
#include "tests/engine/RandomExpression.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace tallybox;

constexpr std::uint64_t kBlock = 100000;

std::uint64_t Mix(std::uint64_t h, const std::string& s)
{
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull; // FNV-1a
    return (h ^ 0xFF) * 1099511628211ull;
}

std::vector<std::uint64_t> Digests(std::uint64_t count, std::uint64_t seed)
{
    test::RandomExpression gen(seed);
    TccEvalObject ev;
    test::PrepareDifferential(ev);
    std::vector<std::uint64_t> digests;
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint64_t i = 1; i <= count; ++i) {
        const std::string expr = gen.Next();
        h = Mix(Mix(h, expr), test::Outcome(ev, expr));
        if (i % kBlock == 0 || i == count) {
            digests.push_back(h);
            h = 14695981039346656037ull;
        }
    }
    return digests;
}

void PrintBlock(std::uint64_t block, std::uint64_t count, std::uint64_t seed)
{
    test::RandomExpression gen(seed);
    TccEvalObject ev;
    test::PrepareDifferential(ev);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string expr = gen.Next();
        if (i / kBlock == block)
            std::printf("%llu\t%s\t%s\n", static_cast<unsigned long long>(i), expr.c_str(),
                        test::Outcome(ev, expr).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s table|digest|check COUNT SEED [DIGESTS]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    if (mode == "table") {
        test::RandomExpression gen(seed);
        TccEvalObject ev;
        test::PrepareDifferential(ev);
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::string expr = gen.Next();
            std::printf("%s\t%s\n", expr.c_str(), test::Outcome(ev, expr).c_str());
        }
        return 0;
    }
    const std::vector<std::uint64_t> digests = Digests(count, seed);
    if (mode == "digest") {
        for (const std::uint64_t d : digests)
            std::printf("%016llx\n", static_cast<unsigned long long>(d));
        return 0;
    }
    if (mode != "check" || argc < 5) {
        std::fprintf(stderr, "unknown mode or no digest file\n");
        return 2;
    }
    std::ifstream in(argv[4]);
    std::vector<std::uint64_t> expected;
    std::string line;
    while (std::getline(in, line))
        expected.push_back(std::strtoull(line.c_str(), nullptr, 16));
    if (expected.size() != digests.size()) {
        std::fprintf(stderr, "%zu digests expected, %zu computed\n", expected.size(),
                     digests.size());
        return 1;
    }
    int differing = 0;
    for (std::size_t b = 0; b < digests.size(); ++b) {
        if (digests[b] != expected[b]) {
            ++differing;
            std::fprintf(stderr, "block %zu differs; its cases:\n", b);
            PrintBlock(b, count, seed);
        }
    }
    std::printf("%llu cases, %d of %zu blocks differ\n", static_cast<unsigned long long>(count),
                differing, digests.size());
    return differing == 0 ? 0 : 1;
}
