// TextID names a text element of the scene; TextIDMainController is the scene's registry of them, through
// which code writes a text to an element by its ID.
#pragma once

#include <map>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/text.h"

class TextID : public engine::Component {
public:
    static void Describe(engine::Type<TextID>& type);
    const std::string& ID() const { return _id; }
    // Writes the rich label when it is set, else the standard text; with neither, nothing.
    void Setup(std::string content);

    engine::Ref<engine::RichText> RichTextLabel;
    engine::Ref<engine::Text> StandardUIText;

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;

    std::string _id;
};

class TextIDMainController : public engine::Component {
public:
    static void Describe(engine::Type<TextIDMainController>& type);
    // The cached controller, else the first in the scene; never creates one.
    static TextIDMainController* Instance();
    // Throws on an ID already held by another element; the first one stays.
    void Register(TextID* a);
    // Removes the entry under a's ID only when it is a's own: a refused duplicate leaves the holder alone.
    void Unregister(TextID* a);
    // Throws when no enabled element holds textID.
    void Setup(const std::string& textID, std::string content);
    bool IsRegistered(const std::string& textID) const { return _textIDToAnimatorID.contains(textID); }

private:
    std::map<std::string, engine::Ref<TextID>> _textIDToAnimatorID;
};
