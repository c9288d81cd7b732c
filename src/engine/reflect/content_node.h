// A parsed content file: maps, lists and scalars with their lines, and a record of which keys were read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    // True for a scalar written in quotes: "5" is text, 5 is a number.
    bool IsQuoted() const { return _quoted; }
    int Line() const { return _line; }
    const std::string& Text() const { return _text; }
    // Where the node came from, "file:line".
    std::string Where() const;
    const std::string& File() const { return *_file; }

    size_t Size() const { return _kind == Kind::Map ? _entries.size() : _items.size(); }
    const ContentNode& operator[](size_t index) const { return _items[index]; }
    const std::vector<ContentNode>& Items() const { return _items; }
    const std::vector<std::pair<std::string, ContentNode>>& Entries() const { return _entries; }
    // A map's value by key, marking the key as read; nullptr when absent.
    const ContentNode* Find(std::string_view key) const;
    bool Has(std::string_view key) const;
    // The keys of a map that no one has read.
    std::vector<const std::pair<std::string, ContentNode>*> UnreadEntries() const;

    static ContentNode Parse(std::string_view text, const std::string& file);

    static ContentNode MakeScalar(std::string text, int line = 0);

private:
    friend struct ContentNodeBuilder;
    Kind _kind = Kind::Null;
    bool _quoted = false;
    int _line = 0;
    std::string _text;
    std::vector<ContentNode> _items;
    std::vector<std::pair<std::string, ContentNode>> _entries;
    mutable std::vector<bool> _read;
    std::shared_ptr<const std::string> _file;
};

}  // namespace engine
