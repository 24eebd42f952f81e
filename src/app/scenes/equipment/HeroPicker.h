#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class MyApp;
struct Hero;

/// Every owned general as a portrait, five to a row; a tap picks one and closes the panel. A drag scrolls and picks
/// nobody.
class HeroPicker : public NodeOf<HeroPicker, Panel> {
public:
    HeroPicker(MyApp& app, std::function<void(int heroIndex)> onPick);
};

}  // namespace ms
