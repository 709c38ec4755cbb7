#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

// Controls that share a name and differ by index, such as Line1(0) to
// Line1(20). An array may skip indices (the window has Mac(0) and Mac(6)
// only), and its members may lie on different panels.

namespace ui {

template <typename T, std::size_t N>
class ControlArray {
public:
    using Indices = std::array<std::int16_t, N>;

    // Members numbered 0 to N - 1.
    explicit ControlArray(const char* name) : ControlArray(name, denseIndices()) {}

    ControlArray(const char* name, const Indices& indices)
        : members_(make(name, indices, std::make_index_sequence<N>{}))
    {
    }

    T& operator()(std::int16_t index) { return members_[slot(index)]; }
    const T& operator()(std::int16_t index) const { return members_[slot(index)]; }

    // How many members the array has.
    static constexpr std::int16_t count() { return static_cast<std::int16_t>(N); }

    // Whether the control is one of this array's members.
    bool holds(const void* control) const
    {
        for (const T& m : members_) {
            if (&m == control)
                return true;
        }
        return false;
    }

    auto begin() { return members_.begin(); }
    auto end() { return members_.end(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    static constexpr Indices denseIndices()
    {
        Indices indices{};
        for (std::size_t i = 0; i < N; ++i)
            indices[i] = static_cast<std::int16_t>(i);
        return indices;
    }

    template <std::size_t... I>
    static std::array<T, N> make(const char* name, const Indices& indices, std::index_sequence<I...>)
    {
        return {T(name, indices[I])...};
    }

    std::size_t slot(std::int16_t index) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (members_[i].index() == index)
                return i;
        }
        assert(!"no member with this index");
        return 0;
    }

    std::array<T, N> members_;
};

} // namespace ui
