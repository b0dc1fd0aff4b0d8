// The kill feed.
#include "levelplay/KillGuiHandler.h"

#include "platform/core/World.h"

namespace levelplay {

namespace {
// Announces a kill on one of three slides, whose names and picture sit at the same index in
// parallel lists; a missing entry is skipped.
template <class T>
T* at(const std::vector<platform::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

void KillGuiHandler::ShowKIllSlide(const std::string& _killBy, const std::string& _killPerson, int /*gunID*/) {
    // Slide 0 stands unless the loop finds a hidden one: with 0 showing and 1 hidden, slide 1 is
    // used.
    size_t slide = 0;
    for (size_t i = 0; i < 3; ++i) {
        platform::GameObject* s = at(killHolder, i);
        if (s && !s->activeSelf()) {
            slide = i;
            break;
        }
    }
    if (auto* label = at(killBy, slide)) label->text = _killBy;
    if (auto* label = at(killPerson, slide)) label->text = _killPerson;
    if (auto* picture = at(gunsVectorImage, slide); picture && !gunsVector.empty())
        picture->sprite = world().random().pick(gunsVector);
    if (platform::GameObject* s = at(killHolder, slide)) s->setActive(true);
}

}  // namespace levelplay
