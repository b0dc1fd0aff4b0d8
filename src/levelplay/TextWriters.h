// A story text typed into its label one character at a time, with a click per character.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace levelplay {

class TextWriters : public platform::Behaviour {
public:
    static constexpr float kCharacterWait = 0.04f;  // seconds before and after each character

    std::string story;

    // Types `instruction` onto the end of the label (the caller starts the routine).
    platform::Routine Typer(std::string instruction);

private:
    void onEnable() override;
};

}  // namespace levelplay
