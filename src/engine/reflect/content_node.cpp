/*
 * Turns YAML text into a tree of ContentNode values that stands apart from the YAML library's own
 * nodes. Parse loads the text, then a ContentNodeBuilder walks it from the root: Build checks the
 * limits for a value, BuildOne converts it and calls Build again for its children. Bad input
 * leaves as a ContentFileError carrying the place and the message. Find records which keys were
 * looked up, so UnreadEntries tells something useful once the reader has made all its lookups.
 */
#include "engine/reflect/content_node.h"

#include <yaml-cpp/yaml.h>

#include <yaml-cpp/depthguard.h>

#include <stdexcept>

#include "engine/reflect/content_file_error.h"

namespace engine {

struct ContentNodeBuilder {
    std::shared_ptr<const std::string> file;
    size_t built = 0;
    std::vector<YAML::Node> open;  // the nodes being built, outermost first

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const {
        throw ContentFileError(fmt::format("{}:{}", *file, std::max(1, at.Mark().line + 1)), message);
    }

    ContentNode Build(const YAML::Node& node) {
        // An aliased value is built anew wherever it is used and counts each time: a list of 10
        // scalars used in 3 places adds 33. The limit stops a short file from growing into a huge
        // tree.
        if (++built > kContentMaxNodes) {
            Fail(node, fmt::format("the file holds more than {} values once its aliases are expanded",
                                   kContentMaxNodes));
        }
        // `open` holds just the ancestors, so its size is this value's depth: 0 for the root.
        if (open.size() >= static_cast<size_t>(kContentMaxDepth))
            Fail(node, fmt::format("values nest deeper than {} levels", kContentMaxDepth));
        // An alias of a node inside itself would expand for ever.
        for (const YAML::Node& outer : open) {
            if (outer.is(node)) Fail(node, "an alias names the value that contains it");
        }
        // Pushed for the time its children are built, so siblings may share an alias and only an
        // ancestor is refused.
        open.push_back(node);
        ContentNode out = BuildOne(node);
        open.pop_back();
        return out;
    }

    ContentNode BuildOne(const YAML::Node& node) {
        ContentNode out;
        out._file = file;
        out._line = std::max(1, node.Mark().line + 1);
        switch (node.Type()) {
            case YAML::NodeType::Null:
            case YAML::NodeType::Undefined:
                out._kind = ContentNode::Kind::Null;
                break;
            case YAML::NodeType::Scalar:
                out._kind = ContentNode::Kind::Scalar;
                out._text = node.Scalar();
                // The library tags a scalar "!" when it is not plain and has no tag of its own.
                out._quoted = node.Tag() == "!";
                break;
            case YAML::NodeType::Sequence:
                out._kind = ContentNode::Kind::List;
                for (const auto& item : node) out._items.push_back(Build(item));
                break;
            case YAML::NodeType::Map:
                out._kind = ContentNode::Kind::Map;
                for (const auto& entry : node) {
                    // Keys are compared as text, so 1 and "1" in the same map clash.
                    const std::string key = entry.first.Scalar();
                    for (const auto& existing : out._entries) {
                        if (existing.first == key) {
                            throw ContentFileError(fmt::format("{}:{}", *file, entry.first.Mark().line + 1),
                                                   fmt::format("the key \"{}\" appears twice", key));
                        }
                    }
                    out._entries.emplace_back(key, Build(entry.second));
                }
                // One flag for each entry, at the same index; Find and UnreadEntries rely on the
                // two staying in step.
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
            // `_read` is mutable, so a lookup changes state even in a const node. Has leaves the
            // flag alone, for callers that only want to peek.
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
    std::vector<const std::pair<std::string, ContentNode>*> unread;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (!_read[i]) unread.push_back(&_entries[i]);
    }
    return unread;
}

ContentNode ContentNode::Parse(std::string_view text, const std::string& file) {
    ContentNodeBuilder builder{std::make_shared<const std::string>(file)};
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::DeepRecursion& e) {
        // DeepRecursion derives from YAML::Exception, so it must be caught first to get the depth
        // message.
        throw ContentFileError(fmt::format("{}:{}", file, e.mark.line + 1),
                               fmt::format("values nest deeper than {} levels", kContentMaxDepth));
    } catch (const YAML::Exception& e) {
        throw ContentFileError(fmt::format("{}:{}", file, std::max(1, e.mark.line + 1)), e.msg);
    }
    // A document with nothing in it (only blanks or comments) has no place at all.
    if (root.IsNull() && root.Mark().line < 0) throw ContentFileError(file, "the file is empty");
    return builder.Build(root);
}

// A node made in code has no file, so Where gives "?:0" by default. It counts as unquoted, so the
// number and bool readers accept its text.
ContentNode ContentNode::MakeScalar(std::string text, int line) {
    ContentNode node;
    node._kind = Kind::Scalar;
    node._text = std::move(text);
    node._line = line;
    return node;
}

}  // namespace engine
