#pragma once

#include "engine/core/Forward.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets
{

// Where a value being read comes from: the file and the JSON path inside it, for error
// messages, and (in scene and template files) the objects of the file, for references.
class ReadContext
{
public:
    // Finds an object of the file by its path of names from the file's top ("Hud/Panel/Play").
    using ObjectLookup = std::function<GameObject*(const std::string& path)>;

    explicit ReadContext(std::string file, ObjectLookup objects = {});

    [[nodiscard]] const std::string& File() const { return _file; }
    // The JSON pointer of the value being read ("/objects/0/components/1/Target").
    [[nodiscard]] std::string Path() const;

    // Throws AssetError "<file>: <path>: <message>".
    [[noreturn]] void Fail(std::string_view message) const;

    // The object at path; fails (naming the path) when the file has none or when this file
    // holds no objects (a configuration asset).
    [[nodiscard]] GameObject& ObjectAt(const std::string& path) const;

    // Descends into a member or an element for the lifetime of the guard.
    class Guard
    {
    public:
        Guard(ReadContext& context, std::string segment) : _context(context)
        {
            _context._path.push_back(std::move(segment));
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { _context._path.pop_back(); }

    private:
        ReadContext& _context;
    };
    [[nodiscard]] Guard Enter(std::string member) { return Guard(*this, std::move(member)); }
    [[nodiscard]] Guard Enter(std::size_t index) { return Guard(*this, std::to_string(index)); }

    // The path as segments, to come back to a place of the file later (references are read
    // after every object of the file exists).
    [[nodiscard]] const std::vector<std::string>& Segments() const { return _path; }
    void ResetPath(std::vector<std::string> segments) { _path = std::move(segments); }

private:
    std::string _file;
    ObjectLookup _objects;
    std::vector<std::string> _path;
};

} // namespace engine::assets
