#pragma once

#include <utility>

namespace holms
{
/// A node of a disjoint-set forest. Nodes link to each other, so they stay where they are made (no copies
/// or moves); the caller keeps them alive while any node of their set is in use.
template <class T>
class UnionFindNode
{
public:
    explicit UnionFindNode(T value) : value(std::move(value)) {}
    UnionFindNode(const UnionFindNode&) = delete;
    UnionFindNode& operator=(const UnionFindNode&) = delete;

    /// The root of the node's set; every node on the way is linked straight to it.
    UnionFindNode* Find()
    {
        UnionFindNode* root = this;
        while (root->_parent != root)
            root = root->_parent;
        for (UnionFindNode* node = this; node != root;)
        {
            UnionFindNode* next = node->_parent;
            node->_parent = root;
            node = next;
        }
        return root;
    }

    /// The number of nodes in the node's set.
    int Count() { return Find()->count; }

    bool IsUnionedWith(UnionFindNode& other) { return Find() == other.Find(); }

    /// Joins the two sets, the smaller under the larger; false when they are one set already.
    bool Union(UnionFindNode& other)
    {
        UnionFindNode* a = Find();
        UnionFindNode* b = other.Find();
        if (a == b)
            return false;
        if (a->count < b->count)
            std::swap(a, b);
        b->_parent = a;
        a->count += b->count;
        return true;
    }

    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }

    T value{};
    /// The node itself when it is a root.
    UnionFindNode* _parent = this;
    /// The size of the set; kept up to date on roots only.
    int count = 1;
};

}  // namespace holms
