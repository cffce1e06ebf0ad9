// The preference store's file: read, then written back and read again.
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path folder = holms::fuzz::ScratchFolder() / "prefs";
    std::error_code ignored;
    // Starts from an empty folder, so a file saved during an earlier input can't be read with this
    // one.
    std::filesystem::remove_all(folder, ignored);
    holms::fuzz::WriteFile(folder / engine::PreferenceStore::kFileName, holms::fuzz::AsText(data, size));
    {
        // The inner scope destroys this store before the second one opens the same folder, so the
        // second has to read what Save wrote.
        engine::PreferenceStore store(folder);
        store.GetString("key");
        store.SetInt("written", 1);
        store.Save();
    }
    engine::PreferenceStore again(folder);
    again.GetInt("written");
    return 0;
}
