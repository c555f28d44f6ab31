// Registration of every shared kind.
#include "ui/register_ui.h"

#include "ui/background.h"
#include "ui/decorations.h"
#include "ui/effects.h"
#include "ui/levels.h"
#include "ui/rate_prompt.h"
#include "ui/rewarded_video.h"
#include "ui/super_btn.h"
#include "ui/toast.h"
#include "ui/topbar.h"

namespace purlo {

// The common buttons come before the rewarded videos, whose base kinds name the common popup and
// button kinds as parents. The last call also creates the global video keeper.
void registerUi(Runtime& rt) {
    registerCommonButtons(rt);
    registerEffects(rt);
    registerTopBar(rt);
    registerToast(rt);
    registerLevels(rt);
    registerBackground(rt);
    registerDecorations(rt);
    registerRatePrompt(rt);
    registerRewardedVideo(rt);
}

}  // namespace purlo
