#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace platform {

// Holds what SDL and SDL_mixer allocate on this thread, while the budget lives, to a limit: an
// allocation that would take the bytes held past it fails, as if memory had run out, so a
// decoder stops where its output would pass the limit instead of growing without end. The
// budget remembers the refusal and tells what was left allocated. Allocations of other threads,
// and of this thread outside a budget, pass untouched. One budget per thread at a time.
class DecodeBudget {
public:
    explicit DecodeBudget(std::uint64_t limit);
    ~DecodeBudget();

    DecodeBudget(const DecodeBudget&) = delete;
    DecodeBudget& operator=(const DecodeBudget&) = delete;

    // Whether that many bytes more would still be within the limit.
    bool allows(std::uint64_t bytes) const;
    // Whether an allocation has been refused.
    bool exceeded() const;
    // The bytes allocated while the budget lived and not freed since.
    std::uint64_t held() const;

private:
    static void* allocate(std::size_t size);
    static void* allocateZeroed(std::size_t count, std::size_t size);
    static void* reallocate(void* block, std::size_t size);
    static void release(void* block);

    // Takes the growth from old to size bytes of one block into account, or refuses it.
    bool admit(std::size_t old, std::size_t size);
    std::size_t sizeOf(void* block) const;
    void record(void* old, void* block, std::size_t size);

    std::uint64_t m_limit;
    std::uint64_t m_held;
    bool m_exceeded;
    DecodeBudget* m_outer;
    std::unordered_map<void*, std::size_t> m_sizes;
};

}
