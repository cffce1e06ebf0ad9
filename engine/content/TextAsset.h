#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace engine
{
/// Any other file of the resource store (tables, text), by its path without the extension: the file's
/// bytes as they are.
class TextAsset final : public Asset
{
public:
    const std::string& GetText() const { return text; }

private:
    friend class Resources;

    std::string text;
};

}  // namespace engine
