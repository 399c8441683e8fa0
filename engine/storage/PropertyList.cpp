/*
 * Parses XML property lists into a tree of `PropertyList` values and converts their text on
 * demand. `load` fetches the file and `parse` walks it through a `Reader`, whose recursive `read`
 * builds one value per element. A single problem anywhere discards the whole tree, so callers get
 * either a complete list or the empty value.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Narrow.h"
#include "engine/storage/Files.h"

namespace engine {

/// Turns XML elements into values, and keeps the first thing that it finds wrong.
struct PropertyList::Reader {
    // Bounds the recursion, and so the stack, for nested input. The root has depth 0, so an
    // element at depth 64 still passes.
    static constexpr int kMaxDepth = 64;

    std::string problem;

    PropertyList fail(std::string what) {
        if (problem.empty()) problem = std::move(what);
        return {};
    }

    PropertyList read(pugi::xml_node element, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");

        const std::string_view tag = element.name();
        PropertyList value;
        if (tag == "dict") {
            value.kind_ = Kind::Dictionary;
            // Keys and values alternate as siblings, hence the double step; pugixml drops comments
            // and blank text by default. After a last key without a value, `read` gets a null
            // node, whose empty name is reported as a problem.
            for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
                if (std::string_view(key.name()) != "key") return fail("a value has no key");
                // Repeated keys are all kept, and `operator[]` returns the first.
                value.entries_.emplace_back(key.text().get(), read(key.next_sibling(), depth + 1));
            }
        } else if (tag == "array") {
            value.kind_ = Kind::Array;
            for (auto item : element.children()) value.items_.push_back(read(item, depth + 1));
        } else if (tag == "true" || tag == "false") {
            value.kind_ = Kind::Scalar;
            value.text_ = tag;
        } else if (tag == "string" || tag == "integer" || tag == "real" || tag == "date" || tag == "data") {
            value.kind_ = Kind::Scalar;
            value.text_ = element.text().get();
        } else {
            return fail("expected a value, found <" + std::string(tag) + ">");
        }
        return value;
    }
};

PropertyList PropertyList::load(std::string_view name) {
    const auto xml = files::read(name);
    return xml ? parse(*xml, name) : PropertyList();
}

PropertyList PropertyList::parse(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());

    Reader reader;
    // A missing or empty `plist` element also yields a null node, which `read` turns down. The
    // values copy their text, so they can outlive `document`.
    PropertyList root =
        parsed ? reader.read(document.child("plist").first_child(), 0) : reader.fail(parsed.description());
    if (reader.problem.empty()) return root;

    logLine("Malformed property list %s: %s", std::string(name).c_str(), reader.problem.c_str());
    return {};
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Being static, it can be returned by reference, and looking up a key in it gives itself
    // again, so chains of look-ups hold.
    static const PropertyList kNothing;
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? kNothing : found->second;
}

int PropertyList::asInt() const {
    return narrowToInt(number());
}

float PropertyList::asFloat() const {
    return narrowToFloat(number());
}

double PropertyList::number() const {
    // `"false"` needs no case of its own: it does not parse as a number and stays 0.
    if (text_ == "true") return 1;
    // Not strtod: the host process may have set a locale with a decimal comma.
    const std::size_t start = std::min(text_.find_first_not_of(" \t\r\n+"), text_.size());
    double value = 0;
    // Parsing stops at the first character that does not fit, so `" +12px"` gives 12. The blanks
    // and plus sign are skipped above because `from_chars` accepts neither. Without a number, or
    // with one out of range, `value` keeps its 0.
    std::from_chars(text_.data() + start, text_.data() + text_.size(), value);
    return value;
}

// Nested values are written recursively, for example `{size: [3, 4], name: box}`.
std::string PropertyList::description() const {
    std::string list;
    const auto append = [&list](const std::string& part) { list += (list.empty() ? "" : ", ") + part; };
    for (const PropertyList& item : items_) append(item.description());
    for (const auto& [key, value] : entries_) append(key + ": " + value.description());

    if (kind_ == Kind::Array) return "[" + list + "]";
    if (kind_ == Kind::Dictionary) return "{" + list + "}";
    return text_;
}

}  // namespace engine
