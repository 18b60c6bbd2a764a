#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace quell {

// A growable list that shows its backing array and count, so hot code walks and fills it without
// copies. `buffer.size()` is the capacity; an empty buffer stands for "no array yet". Slots from
// `size` upwards may still hold old elements after Clear. Main thread only.
template <class T>
class UGUIBetterList {
public:
    // Greater than 0 when `left` must come after `right`.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    std::vector<T> buffer;
    int size = 0;

    // Bounded by the array, not by `size`; std::out_of_range beyond it.
    T& operator[](int index) { return buffer.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return buffer.at(static_cast<std::size_t>(index)); }

    void Add(T item) {
        if (Full()) AllocateMore();
        buffer[Slot(size++)] = std::move(item);
    }

    // An index outside 0..size-1 appends.
    void Insert(int index, T item) {
        if (Full()) AllocateMore();
        if (index < 0 || index >= size) {
            Add(std::move(item));
            return;
        }
        std::move_backward(buffer.begin() + index, buffer.begin() + size, buffer.begin() + size + 1);
        buffer[Slot(index)] = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i)
            if (buffer[Slot(i)] == item) return i;
        return -1;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        --size;
        std::move(buffer.begin() + index + 1, buffer.begin() + size + 1, buffer.begin() + index);
        buffer[Slot(size)] = T{};
    }

    // The last element taken out; a default value when empty.
    T Pop() {
        if (size <= 0) return T{};
        --size;
        T item = std::move(buffer[Slot(size)]);
        buffer[Slot(size)] = T{};
        return item;
    }

    // Keeps the array and what it holds.
    void Clear() { size = 0; }

    void Release() {
        size = 0;
        buffer = {};
    }

    // Shrinks the array to exactly `size` slots (none when empty).
    void Trim() {
        if (size <= 0) {
            buffer = {};
        } else if (static_cast<std::size_t>(size) < buffer.size()) {
            buffer.resize(Slot(size));
            buffer.shrink_to_fit();
        }
    }

    // The list's own array after Trim, not a copy; empty when the list is.
    std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    // Doubles the capacity, to at least 32.
    void AllocateMore() {
        std::vector<T> more(std::max<std::size_t>(buffer.size() * 2, 32));
        if (size > 0) std::move(buffer.begin(), buffer.end(), more.begin());
        buffer = std::move(more);
    }

    // A stable bubble sort whose passes start just before the first swap of the previous pass.
    void Sort(const CompareFunc& comparer) {
        const int max = size - 1;
        int start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < max; ++i) {
                if (comparer(buffer[Slot(i)], buffer[Slot(i + 1)]) > 0) {
                    std::swap(buffer[Slot(i)], buffer[Slot(i + 1)]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

    // Walks the used slots, reading `size` and the array anew at each step, so elements added
    // during the walk are visited too.
    class Iterator {
    public:
        Iterator(UGUIBetterList* list, int index) : list_(list), index_(index) {}
        T& operator*() const { return list_->buffer[Slot(index_)]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator&) const { return index_ < list_->size; }

    private:
        UGUIBetterList* list_;
        int index_;
    };
    Iterator begin() { return {this, 0}; }
    Iterator end() { return {this, 0}; }

private:
    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    bool Full() const { return static_cast<std::size_t>(size) >= buffer.size(); }
};

}  // namespace quell
