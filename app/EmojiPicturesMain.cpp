// cafe_emoji_pictures ASSETS OUTPUT: renders every colour emoji the assets under ASSETS name
// ("emoji:…" anywhere in their JSON) with the game's emoji font and keeps the pictures in
// OUTPUT, which the game reads at start in place of decoding them from the font. Run by the
// build; without the emoji font it writes a file of no pictures, and the game renders from the
// font as before.
#include "engine/sdl/EmojiPictureFile.h"
#include "engine/sdl/PictureLibrary.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
void CollectEmoji(const nlohmann::json& value, std::set<std::string>& glyphs)
{
    if (value.is_string())
    {
        const auto& text = value.get_ref<const std::string&>();
        if (text.starts_with("emoji:") && text.size() > 6)
        {
            glyphs.insert(text.substr(6));
        }
        return;
    }
    if (value.is_structured())
    {
        for (const auto& item : value)
        {
            CollectEmoji(item, glyphs);
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: cafe_emoji_pictures ASSETS_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    std::set<std::string> glyphs;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1]))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
        {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files)
    {
        std::ifstream in(file);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded())
        {
            std::cerr << "cafe_emoji_pictures: '" << file.string() << "' is not JSON\n";
            return 1;
        }
        CollectEmoji(json, glyphs);
    }
    std::vector<std::pair<std::string, SDL_Surface*>> pictures;
    const auto stamp = engine::sdl::PictureLibrary::Get().EmojiStamp();
    if (stamp)
    {
        for (const std::string& glyph : glyphs)
        {
            if (SDL_Surface* picture = engine::sdl::PictureLibrary::Get().Emoji(glyph))
            {
                pictures.emplace_back(glyph, picture);
            }
        }
    }
    else
    {
        std::cerr << "cafe_emoji_pictures: no colour emoji font; the game will render none ahead\n";
    }
    const std::string error = engine::sdl::EmojiPictureFile::Write(
        argv[2], stamp.value_or(engine::sdl::EmojiPictureFile::Stamp{}), pictures);
    if (!error.empty())
    {
        std::cerr << "cafe_emoji_pictures: " << error << "\n";
        return 1;
    }
    return 0;
}
