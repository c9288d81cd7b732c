/*
 * Turns YAML text into a tree of ContentNode values that remember their file, line and column.
 * Parse loads the text with yaml-cpp and ContentNodeBuilder copies the result recursively, so
 * later readers need no yaml-cpp types. Maps also record use: Find marks a key as read, and
 * UnreadEntries gives the keys no Find has asked for.
 */
#include "engine/content/content_node.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace engine {

struct ContentNodeBuilder {
    std::shared_ptr<const std::string> file;

    ContentNode Build(const YAML::Node& node) const {
        ContentNode out;
        out._file = file;
        // yaml-cpp counts lines and columns from 0; the places shown to people count from 1.
        out._line = node.Mark().line + 1;
        out._column = node.Mark().column + 1;
        switch (node.Type()) {
            case YAML::NodeType::Null:
            case YAML::NodeType::Undefined:
                out._kind = ContentNode::Kind::Null;
                break;
            case YAML::NodeType::Scalar:
                out._kind = ContentNode::Kind::Scalar;
                out._text = node.Scalar();
                // yaml-cpp gives a quoted scalar with no tag of its own the tag "!", which tells
                // "12" in quotes from a plain 12.
                out._quoted = node.Tag() == "!";
                break;
            case YAML::NodeType::Sequence:
                out._kind = ContentNode::Kind::List;
                for (const auto& item : node) out._items.push_back(Build(item));
                break;
            case YAML::NodeType::Map:
                out._kind = ContentNode::Kind::Map;
                for (const auto& entry : node) {
                    const std::string key = entry.first.Scalar();
                    for (const auto& existing : out._entries) {
                        if (existing.first == key) {
                            throw std::runtime_error(fmt::format("{}:{}: the key \"{}\" appears twice", *file,
                                                                 entry.first.Mark().line + 1, key));
                        }
                    }
                    out._entries.emplace_back(key, Build(entry.second));
                }
                // Kept the same length as _entries, because Find and UnreadEntries use one index
                // for both.
                out._read.assign(out._entries.size(), false);
                break;
        }
        return out;
    }
};

std::string ContentNode::Where() const { return fmt::format("{}:{}", _file ? *_file : "?", _line); }

const ContentNode* ContentNode::Find(std::string_view key) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].first == key) {
            _read[i] = true;
            return &_entries[i].second;
        }
    }
    return nullptr;
}

bool ContentNode::Has(std::string_view key) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == key; });
}

std::vector<const std::pair<std::string, ContentNode>*> ContentNode::UnreadEntries() const {
    // The pointers lead into _entries, so they hold only while this node lives unchanged. Nested
    // maps keep their own flags and are not searched.
    std::vector<const std::pair<std::string, ContentNode>*> unread;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_read[i]) unread.push_back(&_entries[i]);
    }
    return unread;
}

ContentNode ContentNode::Parse(std::string_view text, const std::string& file) {
    ContentNodeBuilder builder{std::make_shared<const std::string>(file)};
    try {
        return builder.Build(YAML::Load(std::string(text)));
    } catch (const YAML::Exception& e) {
        // Uses the bare msg, as the place is already in front. The repeated-key error from Build
        // is not a YAML::Exception and passes through with its own place.
        throw std::runtime_error(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
    }
}

ContentNode ContentNode::MakeScalar(std::string text, int line) {
    ContentNode node;
    node._kind = Kind::Scalar;
    node._text = std::move(text);
    node._line = line;
    return node;
}

}  // namespace engine
