/*
 * Puts a byte limit on what the current thread allocates through SDL while a budget object lives.
 * The constructor installs hooks in place of SDL's allocator and becomes the thread's active
 * budget. An allocating hook asks that budget to admit the growth, calls SDL's original function
 * and records the size; the freeing hook takes the recorded size off again. Budgets stack through
 * m_outer, so they must end in reverse order on the thread that made them.
 */
#include "platform/DecodeBudget.h"

#include <SDL.h>

#include <limits>

namespace platform {
namespace {

// SDL's allocator hooks take no context, so the budget of the running decode is found per
// thread: only the thread that made a budget is held to it.
thread_local DecodeBudget* t_active = nullptr;

struct Original {
    SDL_malloc_func malloc;
    SDL_calloc_func calloc;
    SDL_realloc_func realloc;
    SDL_free_func free;
};

Original original()
{
    // A hook that called SDL_malloc would enter itself again, so the hooks work through these
    // functions.
    Original functions{};
    SDL_GetOriginalMemoryFunctions(&functions.malloc, &functions.calloc, &functions.realloc, &functions.free);
    return functions;
}

}

DecodeBudget::DecodeBudget(std::uint64_t limit)
    : m_limit(limit), m_held(0), m_exceeded(false), m_outer(t_active)
{
    // The hooks pass every call on to SDL's own allocator, so blocks allocated before they were
    // installed are freed as before; once installed they stay.
    SDL_malloc_func current = nullptr;
    SDL_GetMemoryFunctions(&current, nullptr, nullptr, nullptr);
    if (current != &DecodeBudget::allocate) {
        SDL_SetMemoryFunctions(&DecodeBudget::allocate, &DecodeBudget::allocateZeroed,
                               &DecodeBudget::reallocate, &DecodeBudget::release);
    }
    t_active = this;
}

DecodeBudget::~DecodeBudget()
{
    t_active = m_outer;
}

bool DecodeBudget::allows(std::uint64_t bytes) const
{
    // Subtracting avoids a sum that could wrap: with a limit of 100 and 60 held, 40 bytes pass (60
    // <= 60) and 41 do not (60 <= 59).
    return bytes <= m_limit && m_held <= m_limit - bytes;
}

bool DecodeBudget::exceeded() const
{
    return m_exceeded;
}

std::uint64_t DecodeBudget::held() const
{
    return m_held;
}

bool DecodeBudget::admit(std::size_t old, std::size_t size)
{
    if (size > old && !allows(size - old)) {
        m_exceeded = true;
        return false;
    }
    return true;
}

std::size_t DecodeBudget::sizeOf(void* block) const
{
    const auto found = m_sizes.find(block);
    return found == m_sizes.end() ? 0 : found->second;
}

void DecodeBudget::record(void* old, void* block, std::size_t size)
{
    const std::size_t before = sizeOf(old);
    // Erased before the new entry is written, because a realloc may return the same address.
    m_sizes.erase(old);
    m_held -= before;
    m_sizes[block] = size;
    m_held += size;
}

void* DecodeBudget::allocate(std::size_t size)
{
    DecodeBudget* budget = t_active;
    if (budget && !budget->admit(0, size)) {
        return nullptr;
    }
    void* block = original().malloc(size);
    if (budget && block) {
        budget->record(nullptr, block, size);
    }
    return block;
}

void* DecodeBudget::allocateZeroed(std::size_t count, std::size_t size)
{
    DecodeBudget* budget = t_active;
    if (budget) {
        // A wrapped product would be admitted as a small one: 2^61 items of 16 bytes multiply to 0
        // in 64 bits.
        if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) {
            budget->m_exceeded = true;
            return nullptr;
        }
        if (!budget->admit(0, count * size)) {
            return nullptr;
        }
    }
    void* block = original().calloc(count, size);
    if (budget && block) {
        budget->record(nullptr, block, count * size);
    }
    return block;
}

void* DecodeBudget::reallocate(void* block, std::size_t size)
{
    DecodeBudget* budget = t_active;
    // A block the budget never recorded counts as 0 bytes, so its whole new size is charged. A
    // refusal leaves the old block and its record as they were.
    if (budget && !budget->admit(budget->sizeOf(block), size)) {
        return nullptr;
    }
    void* moved = original().realloc(block, size);
    if (budget && moved) {
        budget->record(block, moved, size);
    }
    return moved;
}

void DecodeBudget::release(void* block)
{
    DecodeBudget* budget = t_active;
    if (budget && block) {
        budget->m_held -= budget->sizeOf(block);
        budget->m_sizes.erase(block);
    }
    original().free(block);
}

}
