#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class FieldErrors;

/// Base of what a particular file format lends its value kinds while fields are read or written (the
/// scene reader's table of file-local ids, the resource store for asset paths). A codec that needs one
/// asks for it with `FieldContext::Services<T>()` and reports an error when it is missing.
class FieldServices
{
public:
    virtual ~FieldServices() = default;
};

/// The state of one read or write of stored fields: where in the record it is (for error paths), where
/// errors go, and the options and services of the format. Reading and writing share it; codecs receive
/// it and report through `Error`, which never throws.
class FieldContext
{
public:
    /// `errors` must outlive the context.
    explicit FieldContext(FieldErrors& errors);

    /// Records an error at the current path.
    void Error(std::string message);

    /// The current path, as "settings.curve[2].time" (empty at the record itself).
    std::string Path() const;
    /// Names must stay valid while they are on the path (field names are literals; JSON keys live in
    /// the document being read).
    void PushName(std::string_view name);
    void PushIndex(std::size_t index);
    void Pop();

    FieldErrors& Errors() const { return *errors; }

    template <class S>
    S* Services() const
    {
        return dynamic_cast<S*>(services);
    }

    /// Records ignore members they do not store; a scene reader turns this on to report them.
    bool reportUnknownMembers = false;
    /// May be null: plain JSON records need none.
    FieldServices* services = nullptr;

private:
    struct Segment
    {
        std::string_view name;
        std::size_t index = 0;
        bool isIndex = false;
    };

    FieldErrors* errors = nullptr;
    std::vector<Segment> path;
};

/// Puts a field name or an item index on the context's path for the scope.
class FieldPathScope
{
public:
    FieldPathScope(FieldContext& context, std::string_view name) : context(context)
    {
        context.PushName(name);
    }
    FieldPathScope(FieldContext& context, std::size_t index) : context(context) { context.PushIndex(index); }
    FieldPathScope(const FieldPathScope&) = delete;
    FieldPathScope& operator=(const FieldPathScope&) = delete;
    ~FieldPathScope() { context.Pop(); }

private:
    FieldContext& context;
};

}  // namespace engine
