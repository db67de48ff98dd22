// cafe_emoji_pictures ASSETS OUTPUT: renders every colour emoji the assets under ASSETS name
// ("emoji:…" anywhere in their JSON) with the game's emoji font and keeps the pictures in
// OUTPUT, which the game reads at start in place of decoding them from the font. Run by the
// build; without the emoji font it writes a file of no pictures, and the game renders from the
// font as before.
#include "engine/core/RegularFile.h"
#include "engine/sdl/EmojiPictureFile.h"
#include "engine/sdl/PictureLibrary.h"
#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
void CollectEmoji(const nlohmann::json& value, std::set<std::string>& glyphs)
{
    if (value.is_string())
    {
        const auto& text = value.get_ref<const std::string&>();
        constexpr std::string_view PREFIX = engine::ui::Sprite::EMOJI_PREFIX;
        if (text.starts_with(PREFIX) && text.size() > PREFIX.size())
        {
            glyphs.insert(text.substr(PREFIX.size()));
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
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1]))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
        {
            continue;
        }
        const std::string path = entry.path().string();
        std::string error;
        const std::optional<std::string> text = engine::RegularFile::Read(path, error);
        if (!text)
        {
            std::cerr << "cafe_emoji_pictures: '" << path << "': " << error << "\n";
            return 1;
        }
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded())
        {
            std::cerr << "cafe_emoji_pictures: '" << path << "' is not JSON\n";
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
