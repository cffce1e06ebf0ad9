#pragma once

// ListUtils: small generic operations on lists, arrays, dictionaries and texts.
//
// One namespace over three headers, included together here: ListAccess.h (indexing and picking, random
// choices and shuffles, conversions, array growth and removal, dictionaries), ListComparisons.h
// (membership, equality, ordered insertion, hashing, printing, comparer adapters) and LazySequences.h
// (lazy combinators).
//
// Shapes:
// - a list is anything indexable with a size: std::vector, std::array, std::span, std::deque;
// - an array is a std::vector read or replaced as a whole. Arrays are values here: an empty vector stands
//   where an absent array would, which gives the same results;
// - a sequence is any range walked once from start to end.
// Where an absent list has a result of its own (PrintList writes "<null>", GetListHash gives 0,
// ScrambledEquals and CopyToArray), an overload takes a pointer that may be null.
// Indexes and counts are 32-bit signed, as in the rest of the game.
//
// Operations that return an array take it by value: pass `std::move(array)` and assign the result back to
// reuse its storage when nothing changes (RemoveFromArray, EnsureArrayCapacity).
//
// Bad indexes are the caller's error. They never read outside a list: each logs an error naming the
// operation, the index and the count, changes nothing and returns the item type's default value.
//
// Random draws come from the engine's shared generator (integer range [min, max), [0, 0) gives 0); no
// operation here seeds it.

#include "foundation/collections/LazySequences.h"
#include "foundation/collections/ListAccess.h"
#include "foundation/collections/ListComparisons.h"
