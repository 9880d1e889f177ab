// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Exceptions.h"

#include <array>
#include <limits>
#include <type_traits>

// A fixed array indexed Low..High whose every access is range-checked. Elements start out
// value-initialised (zero, false, null), and the array copies by value.
template<typename T, int Low, int High> class CheckedArray
{
    static_assert(Low <= High);

public:
    static constexpr int low = Low;
    static constexpr int high = High;

    T &operator[](int i) { return m_items[offset(i)]; }
    const T &operator[](int i) const { return m_items[offset(i)]; }

    bool operator==(const CheckedArray &) const = default;

private:
    static std::size_t offset(int i)
    {
        if (i < Low || i > High)
            throw ERangeError();
        return static_cast<std::size_t>(i - Low);
    }

    std::array<T, High - Low + 1> m_items {};
};

// Converts to a narrower integer type, raising the range error where the value would not fit.
template<typename To, typename From> To CheckedNarrow(From value)
{
    static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
    if (!std::in_range<To>(value))
        throw ERangeError();
    return static_cast<To>(value);
}
