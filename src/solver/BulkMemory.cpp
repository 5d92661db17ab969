#include "solver/BulkMemory.h"

#include <sys/mman.h>

namespace Solver {

namespace {

constexpr std::size_t LARGE_PAGE = std::size_t(2) << 20;

// Asks for large pages on the whole large pages inside [data, data + bytes); a hint only.
void AdviseLargePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(LARGE_PAGE - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace

ZeroedBlock::ZeroedBlock(std::size_t bytes)
{
    if (bytes == 0) return;
    if (bytes < LARGE_PAGE) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        data_ = p;
        bytes_ = bytes;
        return;
    }
    // Placed on a large-page boundary (the room around it handed back), so that all of it can be large pages.
    const std::size_t rounded = (bytes + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    void* p = mmap(nullptr, rounded + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    const auto raw = reinterpret_cast<std::uintptr_t>(p);
    const auto aligned = (raw + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    if (aligned > raw) munmap(p, aligned - raw);
    if (raw + LARGE_PAGE > aligned) munmap(reinterpret_cast<void*>(aligned + rounded), raw + LARGE_PAGE - aligned);
    data_ = reinterpret_cast<void*>(aligned);
    bytes_ = rounded;
    AdviseLargePages(data_, rounded);
}

void ZeroedBlock::Release()
{
    if (data_ != nullptr) munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
}

} // namespace Solver
