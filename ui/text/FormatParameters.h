#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"

namespace holms
{
/// Arguments kept for a later composite formatting ("{0}", "{1}"...): numbers keep their kind, so that
/// numeric formats apply; texts are copied, so the parameters outlive the caller's strings.
class FormatParameters
{
public:
    FormatParameters() = default;
    template <class... Args>
    explicit FormatParameters(const Args&... args)
    {
        (Add(args), ...);
    }

    template <class T>
    void Add(const T& value)
    {
        engine::FormatArg arg = engine::MakeFormatArg(value);
        if (arg.GetKind() == engine::FormatArg::Kind::Borrowed)
        {
            std::string text;
            arg.AppendTo(text, {}, nullptr);
            arg = engine::FormatArg::Owned(std::move(text));
        }
        args.push_back(std::move(arg));
    }

    bool IsEmpty() const { return args.empty(); }
    int Count() const { return static_cast<int>(args.size()); }
    /// The format filled with the parameters. Never fails: a malformed format or a missing parameter is
    /// logged once and the rest is still filled.
    std::string Apply(std::string_view format) const { return engine::FormatList(format, args); }

private:
    std::vector<engine::FormatArg> args;
};

}  // namespace holms
