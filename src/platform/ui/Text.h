// Text labels. A rich-text label keeps its raw string, tags included ("<color=red>5</color>");
// plainText() gives what a player reads.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = Vec4(0.196f, 0.196f, 0.196f, 1.0f); }

    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool richText = false;  // markup tags in `text` are styling, not characters

    // The text without its markup tags when rich text is on; the text itself otherwise.
    std::string plainText() const { return richText ? stripTags(text) : text; }
    static std::string stripTags(const std::string& s);
};

// The rich-text label kind: a text label with markup on.
class RichText : public Text {
public:
    RichText() { richText = true; }
};

}  // namespace platform
