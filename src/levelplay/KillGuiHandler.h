// The kill feed of the team-match HUD: up to three slides naming killer and victim, each with a
// weapon picture.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace levelplay {

class KillGuiHandler : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> killHolder;  // the three slides
    std::vector<platform::Ref<platform::Text>> killBy;            // killer's name per slide
    std::vector<platform::Ref<platform::Text>> killPerson;        // victim's name per slide
    std::vector<platform::Ref<platform::Image>> gunsVectorImage;  // weapon picture per slide
    std::vector<platform::Sprite> gunsVector;

    // Shows a slide: the first hidden one, or slide 0 again when all three show. The weapon picture
    // is drawn at random; `gunID` does not change the slide.
    void ShowKIllSlide(const std::string& _killBy, const std::string& _killPerson, int gunID);
};

}  // namespace levelplay
