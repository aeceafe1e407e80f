#pragma once

#include <array>

// A fixed array indexed from 1 to N. Reading outside 1..N gives a
// default-constructed value; writing outside 1..N does nothing.
template <typename T, int N> class OneBased {
  public:
    static constexpr int size() { return N; }
    static constexpr bool contains(int index) { return index >= 1 && index <= N; }

    T operator[](int index) const { return contains(index) ? m_items[index - 1] : T{}; }
    void set(int index, T value) {
        if (contains(index)) {
            m_items[index - 1] = std::move(value);
        }
    }
    void fill(const T& value) { m_items.fill(value); }

    friend bool operator==(const OneBased&, const OneBased&) = default;

  private:
    std::array<T, N> m_items{};
};

// A grid of C columns by R rows, indexed [column][row] from 1.
template <typename T, int C, int R> class OneBasedGrid {
  public:
    T at(int column, int row) const {
        return column >= 1 && column <= C ? m_columns[column - 1][row] : T{};
    }
    void set(int column, int row, T value) {
        if (column >= 1 && column <= C) {
            m_columns[column - 1].set(row, std::move(value));
        }
    }

  private:
    std::array<OneBased<T, R>, C> m_columns{};
};
