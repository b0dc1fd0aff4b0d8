// Opens the store pages of our other games, one button each.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ads {

class CrossPromotionAd : public platform::Behaviour {
public:
    std::vector<std::string> gameLinks;  // the store page addresses, by button

    // Clicks, and opens the page of `index` when the list has one there.
    void ShowGamePage(int index);
};

}  // namespace ads
