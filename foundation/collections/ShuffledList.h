#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/collections/ListUtils.h"

namespace holms
{
/// A bag that hands out its items in shuffled order: each item once per pass, and a new shuffle right
/// after the last item of a pass has been handed out (so the last item of one pass may be the first of
/// the next). Draws come from the engine's shared generator.
template <class T>
class ShuffledList
{
public:
    ShuffledList() = default;
    ShuffledList(std::initializer_list<T> items) { Add(items); }
    explicit ShuffledList(std::vector<T> items) { Add(std::move(items)); }

    /// Appends the items, then shuffles the whole bag.
    void Add(std::initializer_list<T> items) { Add(std::vector<T>(items)); }
    void Add(std::vector<T> items)
    {
        contents.insert(contents.end(), std::make_move_iterator(items.begin()),
                        std::make_move_iterator(items.end()));
        Shuffle();
    }
    void Add(T item)
    {
        contents.push_back(std::move(item));
        Shuffle();
    }

    /// The next item of the pass. An empty bag has none to give: the default value (none).
    T GetNext()
    {
        if (contents.empty())
            return T{};
        if (currentItem < 0 || currentItem >= static_cast<int>(contents.size()))
            Shuffle();
        T item = contents[static_cast<std::size_t>(currentItem)];
        ++currentItem;
        if (currentItem >= static_cast<int>(contents.size()))
            Shuffle();
        return item;
    }

    /// Empties the bag; `currentItem` stays as it was until the next shuffle.
    void Clear() { contents.clear(); }

    /// Swaps each item with one drawn from itself to the end, front to back; then the pass restarts.
    void Shuffle()
    {
        const int count = static_cast<int>(contents.size());
        for (int i = 0; i < count; ++i)
        {
            const int j = ListUtils::detail::RandomRange(i, count);
            std::swap(contents[static_cast<std::size_t>(i)], contents[static_cast<std::size_t>(j)]);
        }
        currentItem = 0;
    }

    /// The items in the current shuffled order.
    std::vector<T> contents;
    /// Index of the next item to hand out.
    int currentItem = 0;
};

}  // namespace holms
