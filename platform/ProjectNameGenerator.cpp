/*
 * Builds the default name list, giving each name a colour by cycling through a shorter palette.
 */
#include "platform/ProjectNameGenerator.h"

#include <array>

namespace holms
{
std::vector<ProjectNameGenerator::NameColor> ProjectNameGenerator::DefaultNames()
{
    static constexpr std::array<const char*, 26> kNames{
        "Ada",  "Bea",  "Cleo", "Dora", "Edie", "Faye", "Gus",  "Hugo", "Ivy", "Jude", "Kit",  "Lev",  "Mae",
        "Nell", "Otto", "Pia",  "Quin", "Rosa", "Saul", "Tess", "Uma",  "Vic", "Wren", "Xavi", "Yara", "Zeb"};
    const std::array<engine::Color, 6> colours{engine::Color::Blue(),   engine::Color::Green(),
                                               engine::Color::Yellow(), engine::Color::Cyan(),
                                               engine::Color::Red(),    engine::Color::Magenta()};
    std::vector<NameColor> names;
    // With 26 names and 6 colours the palette repeats: "Gus" at 6 is blue again like "Ada", and
    // "Zeb" at 25 takes 25 % 6 = 1, green. The `index` field stays 0 for every name.
    for (size_t i = 0; i < kNames.size(); ++i)
        names.push_back({kNames[i], 0, colours[i % colours.size()]});
    return names;
}

}  // namespace holms
