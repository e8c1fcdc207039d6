#include "platform/memorypressure/ReleaseFreedMemory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace borealith::platform;

namespace {

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

// Small blocks freed between live ones stay in the allocator's heap: the process keeps them as
// its own memory until they are handed back.
TEST(ReleaseFreedMemoryTest, handsFreedHeapPagesBack)
{
#if !defined(__linux__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "measured on the programs' allocator";
#endif
    constexpr size_t kBlock = 4096;
    constexpr size_t kBlocks = (64u << 20) / kBlock;
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kBlocks);
    for (size_t i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlock]);
        for (size_t at = 0; at < kBlock; at += 512) blocks.back()[at] = char(i);
    }
    // Every sixteenth block stays, so that no freed run reaches the top of the heap (which the
    // allocator would give back by itself).
    for (size_t i = 0; i < kBlocks; ++i)
        if (i % 16 != 15) blocks[i].reset();
    const long beforeRelease = residentBytes();
    releaseFreedMemory();
    const long afterRelease = residentBytes();
    EXPECT_GT(beforeRelease - afterRelease, 40l << 20) << beforeRelease << " → " << afterRelease;
}
