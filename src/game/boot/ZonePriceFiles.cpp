/*
 * Finds where each zone's price stands in a world's JSON files and replaces just that text. The
 * constructor walks the world file and its includes and notes a file and a JSON pointer per
 * ZoneIndex. Write later turns these pointers into character spans, has PriceText compose each new
 * object and splices the results into the files' text. The JSON is never dumped back from the
 * parsed document, as that would lose the authored layout.
 */
#include "game/boot/ZonePriceFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/config/JsonValueSpans.h"

namespace eh {

namespace {

// Binary mode here and in WriteText keeps line ends as they are, so untouched text goes back byte
// for byte.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text goes to a temporary file beside the target and then takes its place by a rename, so a
// failed write throws while the target still has its old content. The inner block closes the
// stream before the rename.
void WriteText(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush())
            throw std::runtime_error(temporary + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

// Goes down the object tree and builds each object's pointer on the way, such as
// "/objects/2/children/0". Includes are only collected, because objects in another file need
// pointers that start from that file's own root.
void WalkObjects(const nlohmann::ordered_json& objects, const std::string& pointer, const std::string& file,
                 std::map<int, ZonePriceFiles::Place>& places, std::vector<std::string>& includes) {
    if (!objects.is_array()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& object = objects[i];
        if (!object.is_object()) continue;
        const std::string at = pointer + "/" + std::to_string(i);
        if (auto include = object.find("include"); include != object.end() && include->is_string())
            includes.push_back(include->get<std::string>());
        if (auto settings = object.find("settings"); settings != object.end() && settings->is_object()) {
            auto index = settings->find("ZoneIndex");
            // emplace keeps an existing entry, so when a ZoneIndex occurs more than once the first
            // place found counts.
            if (index != settings->end() && index->is_number_integer())
                places.emplace(index->get<int>(), ZonePriceFiles::Place{file, at});
        }
        if (auto children = object.find("children"); children != object.end())
            WalkObjects(*children, at + "/children", file, places, includes);
    }
}

// Gives the leading spaces and tabs of the line that holds `offset`. The search starts one
// character before it, and with no line break found the line starts at 0.
std::string Indentation(const std::string& text, std::size_t offset) {
    const std::size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::size_t to = from;
    while (to < text.size() && (text[to] == ' ' || text[to] == '\t'))
        ++to;
    return text.substr(from, to - from);
}

}  // namespace

ZonePriceFiles::ZonePriceFiles(const std::string& contentDir, const std::string& worldName)
    : contentDir_(contentDir) {
    Walk("worlds/" + worldName + ".json");
}

void ZonePriceFiles::Walk(const std::string& relativeFile) {
    const std::string path = contentDir_ + "/" + relativeFile;
    // Parsing with exceptions off yields a discarded value for bad JSON, so the error thrown below
    // can name the file.
    const auto document = nlohmann::ordered_json::parse(ReadText(path), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error(path + ": not a JSON object");
    std::vector<std::string> includes;
    if (auto objects = document.find("objects"); objects != document.end())
        WalkObjects(*objects, "/objects", path, places_, includes);
    // Include paths are relative to the content directory, not to the including file. They are
    // walked after this file's own objects, which therefore win over an included zone with the
    // same index.
    for (const std::string& include : includes)
        Walk(include);
}

const ZonePriceFiles::Place* ZonePriceFiles::Find(int zoneIndex) const {
    auto it = places_.find(zoneIndex);
    return it == places_.end() ? nullptr : &it->second;
}

std::string ZonePriceFiles::PriceText(const std::string& old, const std::vector<std::string>& oldKeys,
                                      const std::vector<InventoryItem>& price) {
    std::vector<std::string> names;
    for (const InventoryItem& item : price)
        names.emplace_back(ToString(item.ResourceType));
    // Both the names and their order must match; the same resources in another order are written
    // anew.
    if (names == oldKeys) {
        // The same resources: only the numbers change.
        const JsonValueSpans spans(old);
        std::string text = old;
        // Goes from the last number to the first because the spans were measured on the old text.
        // In {"a": 5, "b": 10}, changing 5 to 100 first would shift the 10 by two characters and
        // make its span wrong.
        for (std::size_t i = price.size(); i-- > 0;) {
            const JsonValueSpans::Span* number = spans.Find("/" + JsonValueSpans::Escape(names[i]));
            text.replace(number->begin, number->end - number->begin, std::to_string(price[i].Count));
        }
        return text;
    }
    // Other resources: the object is written anew, on one line or one member a line like the old.
    const bool multiline = old.find('\n') != std::string::npos;
    // An empty price comes out as "{}" even when the old object ran over several lines.
    if (!multiline || price.empty()) {
        std::string text = "{";
        for (std::size_t i = 0; i < price.size(); ++i)
            text += (i ? ", \"" : "\"") + names[i] + "\": " + std::to_string(price[i].Count);
        return text + "}";
    }
    const std::size_t firstMember = old.find('"');
    // New members take the indentation of the line with the first quote, that is, the old first
    // member. An old object without members has no quote, so offset 0 is used.
    const std::string memberIndent = Indentation(old, firstMember == std::string::npos ? 0 : firstMember);
    // The last character of the old text is its closing brace, so this is the indentation of the
    // brace's line.
    const std::string closeIndent = Indentation(old, old.size() - 1);
    std::string text = "{";
    for (std::size_t i = 0; i < price.size(); ++i)
        text += std::string(i ? "," : "") + "\n" + memberIndent + "\"" + names[i] +
                "\": " + std::to_string(price[i].Count);
    return text + "\n" + closeIndent + "}";
}

// Works in two passes: the first looks up and composes every edit, the second applies them file by
// file. A zone that has no place or no price object throws in the first pass, before any file has
// been written.
std::vector<std::string> ZonePriceFiles::Write(
    const std::map<int, std::vector<InventoryItem>>& prices) const {
    struct Edit {
        JsonValueSpans::Span span;
        std::string text;
    };
    std::map<std::string, std::vector<Edit>> edits;
    std::map<std::string, std::string> texts;
    for (const auto& [zone, price] : prices) {
        const Place* place = Find(zone);
        if (!place) throw std::runtime_error("zone " + std::to_string(zone) + " is in no file of the world");
        // Each file is read once and its text kept unchanged during this pass, so the spans of all
        // its zones refer to the same offsets.
        if (!texts.count(place->file)) texts[place->file] = ReadText(place->file);
        const std::string& text = texts[place->file];
        const JsonValueSpans spans(text);
        const std::string pointer = place->pointer + "/settings/price";
        const JsonValueSpans::Span* span = spans.Find(pointer);
        const std::vector<std::string>* keys = spans.KeysOf(pointer);
        if (!span || !keys)
            throw std::runtime_error(place->file + ": " + pointer + ": zone " + std::to_string(zone) +
                                     " has no price object to rewrite");
        const std::string old = text.substr(span->begin, span->end - span->begin);
        edits[place->file].push_back({*span, PriceText(old, *keys, price)});
    }
    std::vector<std::string> changed;
    for (auto& [file, list] : edits) {
        // Edits are applied from the end of the file backwards, so a replacement of another length
        // doesn't move the spans still to come: with prices at 100 and 400, the one at 400 goes
        // first.
        std::sort(list.begin(), list.end(),
                  [](const Edit& a, const Edit& b) { return a.span.begin > b.span.begin; });
        std::string text = texts[file];
        for (const Edit& edit : list)
            text.replace(edit.span.begin, edit.span.end - edit.span.begin, edit.text);
        // A file whose prices already match is neither written nor listed as changed.
        if (text == texts[file]) continue;
        WriteText(file, text);
        changed.push_back(file);
    }
    return changed;
}

}  // namespace eh
