// An item pulled out of a tray slot and dragged: the bath items and the sauna
// snacks. It follows the pointer while `isDrag`; once `isCancel` is set (the
// pointer let go and no receiver took it, the screen changed) it flies back
// to its slot and vanishes there. Only a receiver that takes it changes any
// stock; the item itself never does.
//
// A receiver looks at the items over it in its own release handler:
//   for (obj_trayItem* item : trayItemsOver(kMyItemKind, *this))
//       if (wanted(item->index)) { count -= 1; item->destroy(); } else item->cancel();
// An item let go in this very frame is still on offer, whatever order the
// release handlers run in.
#pragma once

#include <vector>

#include "platform/entity.h"

namespace purlo {

// A dragged item stands in front of its tray and of everything a receiver shows.
constexpr double kTrayItemDepth = -3000;
// Items fly back at this speed and are home once below this line.
constexpr double kTrayItemReturnSpeed = 30;
constexpr double kTrayItemHomeY = 930;

class obj_trayItem : public Entity {
  public:
    double index = 0;                   // item row
    long long parentItemBlockInst = 0;  // id of the slot it came from
    double isDrag = 0;
    double isCancel = 0;
    // Where the slot stood when last seen, so an item whose slot was rebuilt
    // away still flies home.
    double homeX = 0, homeY = 960;
    // The frame in which isCancel was set (-1 while not set).
    long long cancelFrame = -1;

    void onCreate() override;
    void onStep() override;
    void onGlobalRelease() override;
    void onPress() override;
    void onPointerEnter() override;
    void onScreenEnd() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    void cancel();
    // Whether a receiver may still take it in this frame's release.
    bool onOffer() const;

  protected:
    // How many of its row are held (none: it is sent back at once).
    virtual double held() const = 0;
    // The shared hit shape of the items of its tray.
    virtual const char* hitShape() const = 0;
};

// The items of `kind` (or its children) on offer whose hit box overlaps the
// receiver's, in creation order; none when the pointer was let go on a
// shield standing in front of the receiver.
std::vector<obj_trayItem*> trayItemsOver(const char* kind, const Entity& receiver);

}  // namespace purlo
