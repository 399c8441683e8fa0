#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One value of an XML property list: a scalar, an array, a dictionary, or nothing.
///
/// Reading never fails. What is absent or of no use reads as 0, false or "", so look-ups can be chained:
/// `list["levels"].items()`. Scalars convert into each other; a real read as an int is truncated.
class PropertyList {
public:
    using Entry = std::pair<std::string, PropertyList>;

    /// Reads a content file. A missing or malformed one is logged and gives the empty value.
    static PropertyList load(std::string_view name);
    /// Like `load`, for a text at hand; `name` is what the log calls it.
    static PropertyList parse(std::string_view xml, std::string_view name);

    /// True for the value that stands for "not there".
    bool empty() const { return kind_ == Kind::Nothing; }

    /// A dictionary's value for the key, or the empty value.
    const PropertyList& operator[](std::string_view key) const;
    /// An array's elements.
    const std::vector<PropertyList>& items() const { return items_; }
    /// A dictionary's entries, in the order of the file.
    const std::vector<Entry>& entries() const { return entries_; }

    int asInt() const;
    float asFloat() const;
    bool asBool() const { return number() != 0; }
    const std::string& asString() const { return text_; }

    /// The whole value on one line, for logs.
    std::string description() const;

private:
    enum class Kind { Nothing, Scalar, Array, Dictionary };
    struct Reader;

    double number() const;

    Kind kind_ = Kind::Nothing;
    std::string text_;
    std::vector<PropertyList> items_;
    std::vector<Entry> entries_;
};

}  // namespace engine
