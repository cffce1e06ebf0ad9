// Levels played: the input is one shipped content file, changed, and the scene that uses it, played
// through the game for a couple of dozen frames on a scrub script that jumps far forwards and back. The
// first line names the scene and the file, "<scene> <file below content/>"; the rest is the file's text,
// and an input without it plays the shipped file as it is (the seeds are such lines).
//
// The mutator keeps the file valid JSON and changes one value at a time as bad content would: NaN, the
// infinities, the largest floats, huge and negative integers, empty strings, null and values of the
// wrong kind; it deletes and duplicates members and array elements and points ids and names at objects
// that are not there. A body that does not read as JSON is left to libFuzzer's own byte mutations.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/CheckContent.h"
#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzSupport.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize) __attribute__((weak));

namespace
{
namespace fs = std::filesystem;

struct Input
{
    std::string scene;
    std::string file;
    std::string body;
};

// The header's scene and file, both plain names below the content folder; false when it is not one.
bool ReadInput(std::string_view bytes, Input& input)
{
    const size_t end = bytes.find('\n');
    const std::string_view header = bytes.substr(0, end);
    const size_t space = header.find(' ');
    if (space == std::string_view::npos)
        return false;
    input.scene = std::string(header.substr(0, space));
    input.file = std::string(header.substr(space + 1));
    input.body = end == std::string_view::npos ? std::string() : std::string(bytes.substr(end + 1));
    const auto plain = [](const std::string& text)
    {
        return !text.empty() && text.find("..") == std::string::npos && text.front() != '/' &&
               text.find_first_of(" \t\r\\") == std::string::npos;
    };
    return plain(input.scene) && plain(input.file);
}

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const fs::path& ShippedContent()
{
    static const fs::path folder = holms::app::FindContentFolder(fs::read_symlink("/proc/self/exe").string());
    return folder;
}

// A copy of the shipped content that each input changes one file of (put back after the run).
const fs::path& PlayedContent()
{
    static const fs::path folder = []
    {
        const fs::path copy = holms::fuzz::ScratchFolder() / "content";
        std::error_code ignored;
        fs::remove_all(copy, ignored);
        fs::copy(ShippedContent(), copy, fs::copy_options::recursive, ignored);
        return copy;
    }();
    return folder;
}

const fs::path& ScrubFile()
{
    // A few frames at speed, then far forwards, back past the start, to the far end and back again.
    static const fs::path path = []
    {
        const fs::path file = holms::fuzz::ScratchFolder() / "scrub.json";
        holms::fuzz::WriteFile(file, R"({"steps": [
            {"frames": 3, "speed": 1}, {"frames": 1, "speed": 60000}, {"frames": 3, "speed": 1},
            {"frames": 1, "speed": -120000}, {"frames": 3, "speed": 1}, {"frames": 1, "speed": 10000000},
            {"frames": 3, "speed": 1}, {"frames": 1, "speed": -20000000}, {"frames": 3, "speed": -1},
            {"frames": 3, "speed": 1}]})");
        return file;
    }();
    return path;
}

// --- The mutator -----------------------------------------------------------------------------------

// Every value of the document, containers included, with its container (null for the root).
struct Place
{
    engine::Json* value = nullptr;
    engine::Json* container = nullptr;
    std::string key;
};

void CollectPlaces(engine::Json& value, engine::Json* container, const std::string& key,
                   std::vector<Place>& out)
{
    out.push_back(Place{&value, container, key});
    if (value.is_object())
    {
        for (auto member = value.begin(); member != value.end(); ++member)
            CollectPlaces(*member, &value, member.key(), out);
    }
    else if (value.is_array())
    {
        for (auto& element : value)
            CollectPlaces(element, &value, std::string(), out);
    }
}

engine::Json OddValue(std::mt19937& random, const Place& place)
{
    static const char* const kFloats[] = {"NaN", "Infinity", "-Infinity"};
    switch (random() % 16)
    {
        case 0:
            return kFloats[random() % 3];
        case 1:
            return 3.4028234663852886e38;
        case 2:
            return -3.4028234663852886e38;
        case 3:
            return 2147483647;
        case 4:
            return -2147483648LL;
        case 5:
            return 9223372036854775807LL;
        case 6:
            return -1;
        case 7:
            return 1.0e9;
        case 8:
            return 999999;
        case 9:
            return "";
        case 10:
            return nullptr;
        case 11:
            return engine::Json::array();
        case 12:
            return engine::Json::object();
        case 13:
            return true;
        case 14:
            // An id or a name that nothing has.
            if (place.value->is_number_integer() || place.key == "id")
                return static_cast<int64_t>(900000000 + random() % 1000);
            return "Missing/Nothing" + std::to_string(random() % 10);
        default:
            return 1.0e7;
    }
}

// One change to the document; false when there was nothing to change.
bool MutateDocument(engine::Json& document, std::mt19937& random)
{
    std::vector<Place> places;
    CollectPlaces(document, nullptr, std::string(), places);
    if (places.size() < 2)
        return false;
    // Leaves are the likelier target: a container's change takes everything below it with it.
    Place place = places[1 + random() % (places.size() - 1)];
    for (int tries = 0; tries < 4 && (place.value->is_object() || place.value->is_array()); ++tries)
        place = places[1 + random() % (places.size() - 1)];
    engine::Json& container = *place.container;
    switch (random() % 8)
    {
        case 0:
            // Deleted.
            if (container.is_object())
                container.erase(place.key);
            else
                container.erase(container.begin() + (place.value - &container[0]));
            return true;
        case 1:
            // Duplicated, beside itself (a member under a new key of its own).
            if (container.is_object())
                container[place.key + "_copy"] = *place.value;
            else
                container.push_back(*place.value);
            return true;
        case 2:
            // Many times over, for the lists that make objects.
            if (container.is_array() && container.size() < 4096)
            {
                const engine::Json copy = *place.value;
                for (int i = 0; i < 64; ++i)
                    container.push_back(copy);
                return true;
            }
            [[fallthrough]];
        default:
            *place.value = OddValue(random, place);
            return true;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    Input input;
    if (!ReadInput(holms::fuzz::AsText(data, size), input))
        return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, maxSize) : size;
    std::string body = input.body;
    if (body.empty())
        body = ReadWhole(ShippedContent() / input.file);
    engine::Json document;
    std::mt19937 random(seed);
    if (!engine::ParseJson(body, document) || !MutateDocument(document, random))
        return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, maxSize) : size;
    const std::string result = input.scene + " " + input.file + "\n" + engine::DumpJson(document);
    if (result.size() > maxSize)
        return size;
    std::memcpy(data, result.data(), result.size());
    return result.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    Input input;
    if (!ReadInput(holms::fuzz::AsText(data, size), input) || ShippedContent().empty())
        return 0;
    const fs::path played = PlayedContent() / input.file;
    std::error_code error;
    if (!fs::is_regular_file(ShippedContent() / input.file, error))
        return 0;
    if (!input.body.empty())
        holms::fuzz::WriteFile(played, input.body);

    holms::app::Options options;
    options.command = holms::app::Command::Run;
    options.scene = input.scene;
    options.contentDir = PlayedContent().string();
    options.dataDir = (holms::fuzz::ScratchFolder() / "data").string();
    options.scrubFile = ScrubFile().string();
    // As many frames as the scrub script has and a few more, however long the scene's own script is.
    options.frames = 24;
    options.framesSet = true;
    fs::remove_all(options.dataDir, error);
    holms::app::RunGame(options, {}, [](const std::string&) {});
    engine::Engine::Reset();

    if (!input.body.empty())
        holms::fuzz::WriteFile(played, ReadWhole(ShippedContent() / input.file));
    return 0;
}
