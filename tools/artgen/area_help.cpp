// The help panels: six first-run pages and six detailed pages in Korean,
// English, Japanese and Chinese, each an illustrated card with its heading
// and explanation in that language, and the plain panel that carries the
// drawn texts of the other languages. Every page is 556 x 660 with its origin
// at the top left; the game places the panel at (10, 172) and its OK button
// at (281, 587) within it, so the lower strip of each page stays clear.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "cat_draw.h"
#include "help_draw.h"
#include "registry.h"
#include "text_art.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using namespace help;

// Builds the help pictures from fixed tables: a Language row supplies fonts and two sets of six
// texts, a ScenePick supplies an illustration and its backdrop, and the page number joins the two.
// build checks the fonts for the needed glyphs, then registers pictures whose draw functions run
// drawPage or one of its parts. drawPage stacks panel, ribbon, heading, badge, scene and body text
// in that order. Scenes are laid out in page coordinates and painted inside a clip, so the strip
// of illustrations without words can reuse them by shifting the context. The draw functions keep
// pointers into the tables, which are static and stay valid.
constexpr int kW = 556, kH = 680;
// The scene window covers 34 to 522 across and 96 to 342 down, centred on the page. The scenes
// place their subjects with fixed page coordinates, so moving the window means moving those as
// well.
constexpr double kSceneL = 34, kSceneT = 96, kSceneW = 488, kSceneH = 246;
// The body text gets the band from 356 to 544, which is 188 high and begins 14 below the scene.
constexpr double kTextTop = 356, kTextBottom = 544, kTextWidth = 470;
// The text pages' ribbon (the game writes the heading on it) and the margin
// around a scene drawn on its own.
constexpr double kTextPageRibbon = 320, kSceneMargin = 4;

// The heading is a single line. The body carries its line breaks as \n, placed by hand for each
// language; bodyText splits there, and one long line makes the whole body smaller.
struct PageText {
    const char* heading;
    const char* body;
};

// Rows are filled by position, so a new field has to be added at the same place in each table row.
struct Language {
    // Added to the picture name, so "_ja" gives spr_firstHelp_ja and spr_helpDetail_ja.
    const char* suffix;  // "", "_en", "_ja", "_china"
    Face face;           // body text
    // Differs from the body face only in the English row; build then checks the headings against
    // this face too.
    Face headingFace;
    // The size to start from. bodyText lowers it for wide text, but not below 19.
    double bodySize;
    // Page i is shown with kFirstScenes[i], so the order of the texts is fixed by the pictures.
    PageText first[6];
    // Paired in the same way with kDetailScenes.
    PageText detail[6];
};

// The languages tell the same thing on the same page because they share the illustrations;
// swapping pages in one language would part its words from the picture. build loops over this
// table, so a new row yields both picture sets without other changes, provided its fonts hold the
// glyphs. Adjacent string literals are joined by the compiler, and only \n breaks a line.
const Language kLanguages[] = {
    {"",
     faces::korean,
     faces::korean,
     24,
     {{"어서 오세요!",
       "퍼를로 목욕탕에 동물 손님들이\n목욕하러 와요.\n손님 머리 위에 도토리가 뜨면\n손님을 톡 "
       "터치해서 받으세요!"},
      {"아이템 주기",
       "아이템을 원하는 손님도 있어요.\n아래 아이템 칸에서 그 아이템을\n위로 끌어 손님에게 놓아 "
       "주세요.\n손님이 기뻐하면 평판이 올라요!"},
      {"상점과 업그레이드",
       "상점에서는 도토리로\n아이템을 살 수 있어요.\n업그레이드에서 시설을 사면\n목욕탕의 평판이 "
       "올라요."},
      {"새 손님과 단골",
       "평판이 높을수록 새로운 동물을\n만날 수 있어요. 사장님이 여행을\n다녀오면 새 친구를 "
       "데려와요.\n10번 대접한 손님은 VIP 단골이 돼요."},
      {"업적 레벨",
       "동물을 발견하고 단골을 늘리면\n업적 레벨이 올라요.\n다음 목표는 메뉴의 '목표'에서\n확인할 "
       "수 있어요."},
      {"휴게실과 사우나",
       "휴게실의 도토리 주머니는\n시간이 지나면 가득 차요.\n업적 레벨 20이 되면\n사우나를 열 수 "
       "있어요.\n즐겁게 목욕탕을 운영해 보세요!"}},
     {{"게임 방법",
       "손님은 잠시 목욕한 뒤\n도토리 말풍선을 띄워요.\n터치하면 도토리를 받아요.\n아이템을 원하면 "
       "아이템 칸에서\n끌어다 주세요. 평판이 올라요!"},
      {"게임 방법",
       "상점에서 아이템을 살 수 있어요.\n세트와 럭키 박스로 한 번에 많이!\n업그레이드에서는 시설과 "
       "탕을 사요.\n큰 탕일수록 손님이 많이 앉아요."},
      {"도감",
       "도감에서는 지금까지 만난\n동물을 모두 볼 수 있어요.\n레벨과 VIP 레벨이 오를수록\n손님이 "
       "주는 도토리가 늘어요.\n못 만난 동물은 필요한 평판이 보여요."},
      {"도감",
       "손님이 10번 방문할 때마다\nVIP 레벨이 하나씩 올라요.\n10번 이상 방문한 손님은\n목욕탕의 "
       "단골이에요."},
      {"휴게실",
       "도토리 주머니는 시설이 많을수록\n빨리 차요. 터치해서 받으세요!\n사장님은 1시간 여행을 "
       "다녀와\n새 친구나 레벨 업을 가져와요.\n종을 울리고 영상을 보면 바로 와요."},
      {"휴게실",
       "패스 티켓을 쓰면 사장님이 바로 와요.\n영상을 보면 알바냥이 일어나\n5분 동안 터치만으로 "
       "아이템을 줘요.\n업적 레벨이 오르면 사우나와\n휴게실을 더 열 수 있어요."}}},
    {"_en",
     faces::latin,
     faces::rounded,
     23,
     {{"Welcome!",
       "Animal guests come to bathe\nat Purlo Bathhouse.\nWhen an acorn pops up over a guest,\ntap "
       "the guest to collect it!"},
      {"Serving items",
       "Some guests wish for an item.\nPull that item up from the tray\nat the bottom and drop it "
       "on them.\nHappy guests raise your reputation!"},
      {"Shop & Upgrade",
       "Spend acorns on items\nin the Shop.\nBuying facilities in Upgrade\nraises your "
       "reputation."},
      {"New guests",
       "The higher your reputation,\nthe more animals you can meet.\nThe master's trips bring new "
       "friends.\nServe a guest 10 times to win\na VIP regular!"},
      {"Achievement level",
       "Find new animals and win regulars\nto raise your achievement level.\nCheck Goals in the "
       "menu\nto see what comes next."},
      {"Lounge & Sauna",
       "The acorn pack in the Lounge\nfills up as time goes by.\nAt achievement LV.20\nyou can "
       "open the Sauna.\nHave fun running the bathhouse!"}},
     {{"How to Play",
       "Guests bathe for a while,\nthen show an acorn bubble:\ntap them to collect acorns.\nWhen a "
       "guest wants an item, drag it\nfrom the tray to earn reputation."},
      {"How to Play",
       "Buy items in the Shop. Sets and\nthe Lucky Box give many at once.\nBuy facilities and "
       "baths in Upgrade:\nbigger baths seat more guests."},
      {"Collection",
       "The Collection shows every animal\nyou have met. Level and VIP level\nraise the acorns a "
       "guest pays.\nUndiscovered animals show\nthe reputation they need."},
      {"Collection",
       "Every 10 visits raise\na guest's VIP level.\nGuests with 10 or more visits\nare your "
       "regulars."},
      {"Lounge",
       "The acorn pack fills faster with\nevery facility you own. Tap to collect!\nThe master's "
       "1-hour trip brings\na new friend or a level up.\nRing the bell and watch a video\nto call "
       "him back early."},
      {"Lounge",
       "A pass ticket brings the master\nback at once. Watch a video to wake\nthe part-time cat: "
       "for 5 minutes,\njust tap guests to serve them.\nHigher levels open the Sauna\nand more "
       "lounges."}}},
    {"_ja",
     faces::japanese,
     faces::japanese,
     23,
     {{"ようこそ！",
       "パーロ銭湯に動物のお客さんが\nお風呂に入りに来ます。\n頭の上にどんぐりが出たら\nタップして"
       "受け取ろう！"},
      {"アイテムをわたそう",
       "アイテムをほしがるお客さんも。\n下のトレイからそのアイテムを\n上に引っぱって、お客さんへ。"
       "\n喜んでもらえると評判が上がるよ！"},
      {"ショップと設備",
       "ショップでは、どんぐりで\nアイテムを買えます。\n「設備」で施設を買うと\n銭湯の評判が上がり"
       "ます。"},
      {"新しいお客さん",
       "評判が上がるほど、新しい動物に\n出会えます。マスターの旅は\n新しい友だちを連れてくるよ。\n1"
       "0回おもてなしすると\nVIP常連になります。"},
      {"実績レベル",
       "動物を見つけて常連を増やすと\n実績レベルが上がります。\n次の目標はメニューの\n「目標」で確"
       "認しよう。"},
      {"休憩室とサウナ",
       "休憩室のどんぐり袋は\n時間とともにたまります。\n実績レベル20になると\nサウナをオープンでき"
       "ます。\n銭湯の経営を楽しんでね！"}},
     {{"遊び方",
       "お客さんはしばらく入浴すると\nどんぐりのふきだしを出します。\nタップして受け取ろう。\nアイ"
       "テムをほしがったら、トレイから\nドラッグして渡すと評判アップ！"},
      {"遊び方",
       "アイテムはショップで買えます。\nセットやラッキーボックスなら\nまとめて手に入ります。\n「設"
       "備」で施設やお風呂を買おう。\n大きなお風呂ほどたくさん入れます。"},
      {"図鑑",
       "図鑑では、出会った動物を\nすべて見られます。\nレベルとVIPレベルが上がると\nもらえるどんぐり"
       "が増えます。\nまだ会っていない動物には\n必要な評判が表示されます。"},
      {"図鑑",
       "10回来店するごとに\nVIPレベルが上がります。\n10回以上来たお客さんは\n常連さんです。"},
      {"休憩室",
       "どんぐり袋は、持っている施設が\n多いほど早くたまります。タップで回収！\nマスターを1時間の旅"
       "に出すと\n新しい友だちかレベルアップを持ち帰ります。\nベルを鳴らして動画を見ると\nすぐに帰"
       "ってきます。"},
      {"休憩室",
       "パスチケットを使うと\nマスターがすぐ帰ってきます。\n動画を見るとバイトねこが起きて\n5分間、"
       "タップだけでおもてなし！\n実績レベルが上がると\nサウナや休憩室を増やせます。"}}},
    {"_china",
     faces::chinese,
     faces::chinese,
     24,
     {{"欢迎光临！", "动物客人会来普洛澡堂泡澡。\n客人头上冒出橡果时，\n点一下客人就能领取！"},
      {"送上道具",
       "有的客人会想要道具。\n从下方道具栏把那个道具\n往上拖到客人身上。\n客人开心，声望就会提升"
       "！"},
      {"商店与升级", "在商店里可以用橡果\n购买道具。\n在升级中购买设施，\n澡堂的声望就会提升。"},
      {"新客人与常客",
       "声望越高，越能遇见新动物。\n老板去旅行会带回新朋友。\n招待10次的客人\n会成为VIP常客。"},
      {"成就等级",
       "发现动物、增加常客，\n就能提升成就等级。\n下一个目标可以在菜单的\n“目标”中查看。"},
      {"休息室与桑拿",
       "休息室的橡果袋\n会随时间慢慢装满。\n成就等级达到20，\n就能开放桑拿。\n祝你经营愉快！"}},
     {{"玩法",
       "客人泡一会儿澡后，\n会冒出橡果气泡，点击即可领取。\n客人想要道具时，\n从道具栏拖给客人，\n"
       "就能获得声望。"},
      {"玩法",
       "在商店购买道具，\n套装和幸运宝箱一次能获得很多。\n在升级中购买设施和浴池。\n浴池越大，能坐"
       "的客人越多。"},
      {"图鉴",
       "图鉴里可以查看\n遇见过的所有动物。\n等级和VIP等级越高，\n客人给的橡果越多。\n未发现的动物会"
       "显示所需的声望。"},
      {"图鉴", "客人每光临10次，\nVIP等级提升1级。\n光临10次以上的客人\n就是常客。"},
      {"休息室",
       "拥有的设施越多，橡果袋装得越快，\n点击即可领取！\n让老板去旅行1小时，\n会带回新朋友或让动物"
       "升级。\n摇铃并观看视频，老板马上就回来。"},
      {"休息室",
       "使用通行券，老板马上就会回来。\n观看视频叫醒兼职猫，\n5分钟内点击客人就能送上道具。\n成就等"
       "级提升后，\n可以开放桑拿和更多休息室。"}}},
};

// ---- The panel ----------------------------------------------------------

void panelBody(cairo_t* cr) {
    Figure f(kOutlineLarge);
    // Used twice, as the shape of the board and as the shape handed to the grain decal, so that
    // the two cannot drift apart.
    auto outer = [](cairo_t* c) { roundRect(c, 6, 6, kW - 12, kH - 12, 36); };
    f.part(outer, pal::wood);
    f.decal(
        [](cairo_t* c) {
            // Nine strands of grain, 76 apart, from y = 20 to 628. Each is a closed sliver: one
            // curve runs to the right and a second comes back slightly lower, 3 thick at the left
            // and 1 at the right.
            for (int i = 0; i < 9; ++i) {
                double y = 20 + i * 76;
                cairo_move_to(c, 0, y);
                cairo_curve_to(c, 180, y + 6, 380, y - 6, kW, y + 2);
                cairo_line_to(c, kW, y + 3);
                cairo_curve_to(c, 380, y - 3, 180, y + 9, 0, y + 3);
                cairo_close_path(c);
            }
        },
        alpha(pal::woodDark, 0.25), outer);
    // The paper starts at 22 and the board at 6, which leaves a wooden border 16 wide.
    f.part([](cairo_t* c) { roundRect(c, 22, 22, kW - 44, kH - 44, 24); }, pal::cream);
    f.custom([](cairo_t* c) {
        shine(c, 60, 40, 40, 8, -0.1, 0.3);
        // Little nails in the frame corners.
        const double nails[][2] = {{22, 22}, {kW - 22, 22}, {22, kH - 22}, {kW - 22, kH - 22}};
        // The nails sit on the corners of the paper's rectangle, where its rounding leaves wood
        // showing.
        for (const auto& n : nails) {
            circle(c, n[0], n[1], 6);
            fillShadedKeep(c, pal::gold);
            stroke(c, 2);
        }
    });
    f.render(cr);
}

// The heading ribbon across the top; its text is drawn by the caller.
void headingRibbon(cairo_t* cr, double w) {
    // Centred on the page, with only the width left to the caller. It has to be drawn before the
    // lettering that lies on it.
    ribbon(cr, kW / 2.0, w, 26, 56, {8, 34, 24, 12, 6}, pal::rose, pal::cherry);
}

// Takes the position as an argument so that the same badge serves the finished pages and the
// separate badge strip. page counts from 0 and is shown from 1: page 2 reads "3/6".
void pageBadgeAt(cairo_t* cr, double x, double y, int page) {
    circle(cr, x, y, 22);
    // The stroke is twice the outline width because the fill that follows on the same path covers
    // its inner half, leaving one outline width outside.
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::lemon);
    label(cr, x, y, 17, std::to_string(page + 1) + "/6", pal::cocoa, 0);
}

// The fixed place of the badge on a finished page, at (498, 54), right of the ribbon.
void pageBadge(cairo_t* cr, int page) {
    pageBadgeAt(cr, kW - 58, 54, page);
}

// ---- Scene backdrops -----------------------------------------------------

void sceneFrame(cairo_t* cr, const std::function<void(cairo_t*)>& backdrop,
                const std::function<void(cairo_t*)>& scene) {
    // The clip keeps backdrop and scene within the rounded window, so scenes may draw past its
    // edges. Saving first is what allows the clip to be lifted again afterwards.
    cairo_save(cr);
    roundRect(cr, kSceneL, kSceneT, kSceneW, kSceneH, 22);
    cairo_clip(cr);
    backdrop(cr);
    scene(cr);
    cairo_restore(cr);
    // The path is built a second time because cairo_clip used up the first. The outline is drawn
    // after the restore, since under the clip its outer half would be cut away.
    roundRect(cr, kSceneL, kSceneT, kSceneW, kSceneH, 22);
    stroke(cr, kOutline);
}

// The wall fills the window from its top down to the given y.
void tiledWall(cairo_t* cr, double bottom) {
    cairo_rectangle(cr, kSceneL, kSceneT, kSceneW, bottom - kSceneT);
    fillFlat(cr, lighten(pal::sky, 0.55));
    // The joints start one tile in, as the window's own outline closes the edges. Rows and columns
    // share one path and one stroke, so the see-through lines do not darken where they cross.
    for (double y = kSceneT + 28; y < bottom; y += 28) {
        cairo_move_to(cr, kSceneL, y);
        cairo_line_to(cr, kSceneL + kSceneW, y);
    }
    for (double x = kSceneL + 28; x < kSceneL + kSceneW; x += 28) {
        cairo_move_to(cr, x, kSceneT);
        cairo_line_to(cr, x, bottom);
    }
    stroke(cr, 1.5, alpha(pal::bluegrey, 0.45));
}

// floorY is a page coordinate: wallpaper above it, boards below down to the window's edge.
void warmRoom(cairo_t* cr, double floorY) {
    cairo_rectangle(cr, kSceneL, kSceneT, kSceneW, floorY - kSceneT);
    fillFlat(cr, lighten(pal::sand, 0.45));
    // Stripes 14 wide, one every 40, collected in one path and filled together after the loop.
    for (double x = kSceneL + 20; x < kSceneL + kSceneW; x += 40) {
        cairo_rectangle(cr, x, kSceneT, 14, floorY - kSceneT);
    }
    fillFlat(cr, alpha(pal::sand, 0.35));
    cairo_rectangle(cr, kSceneL, floorY, kSceneW, kSceneT + kSceneH - floorY);
    fillFlat(cr, pal::wood);
    for (double y = floorY + 16; y < kSceneT + kSceneH; y += 16) {
        cairo_move_to(cr, kSceneL, y);
        cairo_line_to(cr, kSceneL + kSceneW, y);
    }
    stroke(cr, 1.5, alpha(pal::woodDark, 0.5));
    // Drawn last so that the skirting line covers the seam between wall and floor.
    line(cr, kSceneL, floorY, kSceneL + kSceneW, floorY, kInnerLine);
}

void bathBackdrop(cairo_t* cr) {
    tiledWall(cr, kSceneT + kSceneH);
}
void roomBackdrop(cairo_t* cr) {
    // With the window ending at 342, this leaves a floor 52 high.
    warmRoom(cr, 290);
}

// ---- Scenes ---------------------------------------------------------------

// The bathhouse's master: a silver cat in a traveller's coat.
CatLook bathMaster() {
    // Shared by sceneNewGuests and sceneDetailLounge, so the master looks the same on both pages.
    CatLook master;
    master.fur = pal::silver;
    master.fur2 = pal::white;
    master.stripes = pal::grey;
    master.coat = pal::cocoa;
    master.outfit = CatOutfit::Traveller;
    return master;
}

// The near edge of a bath across the scene: water above a wooden floor band
// where the tray sits.
void bathEdge(cairo_t* cr) {
    // The wooden band runs from 262 to 342, the lower edge of the window, and the water from 226
    // to 262 meets it at its top. The guests in the scenes using this are placed at y = 236,
    // within the water.
    cairo_rectangle(cr, kSceneL, 262, kSceneW, 80);
    fillFlat(cr, pal::wood);
    bathWater(cr, kSceneL, kSceneL + kSceneW, 226, 262);
}

void flyingAcorns(cairo_t* cr, double fromX, double fromY) {
    // The start moves with the caller while the end is fixed at the counter: from (262, 196) the
    // arrow passes (212, 156) and ends at (150, 140). The acorn at (232, 166) is drawn after the
    // arrow and so lies on its line.
    arrow(cr, {{fromX, fromY}, {fromX - 50, fromY - 40}, {150, 140}}, pal::gold);
    acorn(cr, fromX - 30, fromY - 30, 0.8);
    pill(cr, 110, 124, 120, 36, pal::cocoa, "+12");
    acorn(cr, 68, 124, 0.9);
}

void sceneWelcome(cairo_t* cr) {
    // The water is laid down first and reaches the bottom of the window; guests, bubble and paw
    // are painted over it.
    bathWater(cr, kSceneL, kSceneL + kSceneW, 276, kSceneT + kSceneH);
    guest(cr, Guest::Cat, 110, 282, 0.85);
    guest(cr, Guest::Bear, 290, 282, 0.95);
    guest(cr, Guest::Rabbit, 450, 282, 0.85);
    bubble(cr, 318, 148, 30, lighten(pal::lemon, 0.45));
    acorn(cr, 318, 152, 1.25);
    flyingAcorns(cr, 262, 196);
    tapPaw(cr, 300, 240, 0.9);
}

void sceneItems(cairo_t* cr) {
    bathEdge(cr);
    guest(cr, Guest::Bear, 150, 236, 0.8);
    guest(cr, Guest::Rabbit, 372, 236, 0.8, true);
    bubble(cr, 436, 132, 28);
    item(cr, Item::Towel, 436, 134, 1.1);
    // The last argument is the place, counted from 0, of the wished item, here the towel, which
    // the bubble shows as well. With the first slot at x = 106 and a step of 86, slot 2 lies at
    // 278, where the arrow starts. Change list, index and arrow together.
    tray(cr, {Item::Drink, Item::Milk, Item::Towel, Item::Soap, Item::Dumplings}, 106, 302, 86, 2);
    arrow(cr, {{278, 270}, {290, 240}, {304, 214}}, pal::lemon);
    item(cr, Item::Towel, 318, 196, 1.2);
    tapPaw(cr, 322, 202, 0.75, false);
    heartIcon(cr, 480, 200, 22);
    heartIcon(cr, 500, 170, 14);
}

void sceneShopUpgrade(cairo_t* cr) {
    // The left half shows acorns turning into goods, the right half a facility raising reputation,
    // which is the order of the text below it.
    shop(cr, 160, 214, 1.05);
    acorn(cr, 74, 262, 0.9);
    acorn(cr, 92, 276, 0.9);
    arrow(cr, {{262, 212}, {282, 196}, {306, 212}}, pal::gold, false);
    massageChair(cr, 394, 250, 1.05);
    upArrow(cr, 476, 214, 1.1);
    heartIcon(cr, 462, 146, 30);
    sparkle(cr, 500, 120, 10);
    sparkle(cr, 346, 150, 8);
}

void sceneNewGuests(cairo_t* cr) {
    heartIcon(cr, 92, 160, 34);
    upArrow(cr, 92, 236, 1.0);
    drawCat(cr, bathMaster(), 210, 326, 0.95, 0.8);
    arrow(cr, {{262, 200}, {300, 176}, {332, 196}}, pal::sky);
    // The water starts at x = 300, so only the right part is a bath. That is why this scene is
    // listed with the room backdrop although it contains water.
    bathWater(cr, 300, kSceneL + kSceneW, 300, kSceneT + kSceneH);
    mysteryGuest(cr, 380, 306, 0.8);
    sparkle(cr, 340, 226, 10);
    sparkle(cr, 420, 232, 8);
    medal(cr, 470, 172, 1.15, "VIP");
    // The ten servings named in the text; the number has to follow the wording.
    label(cr, 470, 248, 22, "x10", pal::white, 3);
}

void sceneLevel(cairo_t* cr) {
    // Level on the left, goals list on the right, in the order in which the text mentions them.
    levelStar(cr, 160, 206, 1.6, "LV.2");
    upArrow(cr, 252, 150, 1.0);
    sparkle(cr, 84, 130, 12);
    sparkle(cr, 244, 270, 9);
    clipboard(cr, 392, 220, 1.0);
}

void sceneLoungeSauna(cairo_t* cr) {
    lounge(cr, 112, 262, 0.85);
    sack(cr, 222, 258, 0.9);
    clockIcon(cr, 262, 158, 1.0);
    label(cr, 262, 206, 18, "+", pal::white, 3);
    saunaHut(cr, 402, 252, 0.95);
    // The star's 20 repeats the achievement level that the text gives for opening the sauna.
    levelStar(cr, 484, 140, 0.75, "20");
}

void sceneDetailBath(cairo_t* cr) {
    bathEdge(cr);
    guest(cr, Guest::Panda, 120, 236, 0.8);
    bubble(cr, 170, 132, 26, lighten(pal::lemon, 0.45));
    acorn(cr, 170, 136, 1.1);
    tapPaw(cr, 142, 226, 0.75);
    guest(cr, Guest::Dog, 372, 236, 0.8, true);
    bubble(cr, 430, 134, 26);
    item(cr, Item::Milk, 430, 138, 1.05);
    // Slot 1 holds the milk wished for in the bubble. It lies at 286 + 86 = 372, the x where the
    // arrow begins.
    tray(cr, {Item::Soap, Item::Milk, Item::Towel}, 286, 302, 86, 1);
    arrow(cr, {{372, 272}, {360, 254}, {352, 238}}, pal::lemon);
    heartIcon(cr, 486, 200, 18);
}

void sceneDetailShop(cairo_t* cr) {
    shop(cr, 126, 210, 0.85);
    giftBox(cr, 94, 298, 0.7, false);
    giftBox(cr, 176, 298, 0.7, true);
    // The pair of baths illustrates that bigger ones seat more: 56 with 2 against 96 with 4, with
    // the arrow leading from one to the other.
    smallBath(cr, 318, 272, 56, 2);
    arrow(cr, {{360, 250}, {380, 240}, {398, 250}}, pal::green, false);
    smallBath(cr, 462, 272, 96, 4);
    massageChair(cr, 250, 268, 0.55);
    upArrow(cr, 462, 190, 1.0);
}

void sceneCollection(cairo_t* cr) {
    book(cr, 280, 214, 1.12);
    heartIcon(cr, 316, 300, 15);
    // The price of fame for an animal not yet met, set beside the heart; the 500 is only an
    // example on the picture.
    label(cr, 334, 300, 18, "500", pal::white, 3, 0);
    acorn(cr, 70, 150, 1.1);
    upArrow(cr, 70, 206, 0.8);
}

void sceneVip(cairo_t* cr) {
    bathWater(cr, kSceneL, 300, 290, kSceneT + kSceneH);
    guest(cr, Guest::Cat, 160, 296, 1.0, true);
    // Ten hearts for the ten visits that raise the VIP level, in two rows of five. Heart 7 is
    // column 2 of the second row, at (160, 160).
    for (int i = 0; i < 10; ++i) {
        double hx = 80 + (i % 5) * 40, hy = 126 + (i / 5) * 34;
        heartIcon(cr, hx, hy, 14);
    }
    arrow(cr, {{300, 190}, {330, 170}, {360, 184}}, pal::gold, false);
    medal(cr, 430, 180, 1.5, "VIP");
    upArrow(cr, 494, 250, 0.9);
}

void sceneDetailLounge(cairo_t* cr) {
    lounge(cr, 120, 262, 0.9);
    sack(cr, 120, 226, 0.85);
    tapPaw(cr, 130, 200, 0.7);
    drawCat(cr, bathMaster(), 290, 330, 0.9, 0.8);
    clockIcon(cr, 300, 134, 0.9);
    // Stands for the one-hour trip in the text, placed to the right of the clock.
    label(cr, 336, 134, 20, "1h", pal::white, 3, 0);
    bell(cr, 440, 170, 1.0);
    videoScreen(cr, 454, 270, 0.85);
}

void sceneDetailHelpers(cairo_t* cr) {
    ticket(cr, 110, 160, 0.95);
    videoScreen(cr, 100, 262, 0.8);
    arrow(cr, {{148, 262}, {170, 252}, {190, 262}}, pal::sky, false);
    // The same colours and apron as lazyCat in area_facility_icons.cpp; keep the two in step.
    CatLook worker;
    worker.fur = pal::cocoa;
    worker.fur2 = pal::sand;
    worker.stripes = pal::charcoal;
    worker.coat = pal::rose;
    worker.outfit = CatOutfit::Apron;
    worker.towel = false;
    drawCat(cr, worker, 246, 330, 0.85, 0, false);
    item(cr, Item::Towel, 300, 232, 1.0);
    // The five minutes of help promised in the text.
    label(cr, 246, 130, 22, "5:00", pal::white, 3);
    saunaHut(cr, 412, 250, 0.8);
    levelStar(cr, 490, 140, 0.65, "LV");
}

using Scene = void (*)(cairo_t*);
// Ties a scene to the backdrop it is drawn on. Both drawPage and drawSceneAlone read it, so a page
// and its wordless illustration cannot differ.
struct ScenePick {
    Scene scene;
    // True picks the tiled bath wall, false the room with a wooden floor. It says nothing about
    // water: sceneVip paints its own and uses false.
    bool bath;
};
// Indexed by page number, in the order of Language::first.
const ScenePick kFirstScenes[6] = {{sceneWelcome, true},      {sceneItems, true},
                                   {sceneShopUpgrade, false}, {sceneNewGuests, false},
                                   {sceneLevel, false},       {sceneLoungeSauna, false}};
// Indexed by page number, in the order of Language::detail, and by frame minus 6 in
// drawSceneAlone.
const ScenePick kDetailScenes[6] = {{sceneDetailBath, true},    {sceneDetailShop, false},
                                    {sceneCollection, false},   {sceneVip, false},
                                    {sceneDetailLounge, false}, {sceneDetailHelpers, false}};

// ---- Pages ----------------------------------------------------------------

void bodyText(cairo_t* cr, const Language& lang, const std::string& body) {
    Lettering l;
    l.face = lang.face;
    l.size = lang.bodySize;
    l.fill = pal::cocoa;
    l.align = 1;
    auto lines = splitLines(body);
    double widest = 0;
    for (const auto& line : lines) widest = std::max(widest, lineWidth(l, line));
    // Widths are measured at the full size and the size is scaled down in proportion: a widest
    // line of 500 at size 24 gives 24 * 470 / 500 = 22.56. Below 19 the text would be too small to
    // read, so the scaling stops there.
    if (widest > kTextWidth) l.size = std::max(19.0, l.size * kTextWidth / widest);
    l.maxWidth = kTextWidth;
    const double room = kTextBottom - kTextTop;
    const double n = double(lines.size());
    // Lines stand 1.5 sizes apart unless that overfills the band. At size 24 five lines keep 36,
    // since 188 / 5 is 37.6, but six lines are squeezed to 31.3.
    l.lineHeight = std::min(l.size * 1.5, room / n);
    // Centres the block in the band and returns the middle of its first line: five lines at 36
    // leave 8 spare, so the first sits at 356 + 4 + 18 = 378.
    double first = kTextTop + (room - n * l.lineHeight) / 2 + l.lineHeight / 2;
    drawLettering(cr, l, kW / 2.0, first, body);
}

void drawPage(cairo_t* cr, const Language& lang, const PageText& text, const ScenePick& pick,
              int page) {
    panelBody(cr);
    Lettering h;
    h.face = lang.headingFace;
    h.size = 30;
    h.fill = pal::white;
    h.edgeWidth = 4.5;
    h.align = 1;
    // The heading is fitted to 300 before anything is drawn, because the ribbon takes its width
    // from the result. A heading 240 wide gets a ribbon of 300; anything up to 140 gets the
    // minimum of 200.
    const double hw = shrinkToFit(h, text.heading, 300);
    headingRibbon(cr, std::max(200.0, hw + 60));
    drawLettering(cr, h, kW / 2.0, 52, text.heading);
    pageBadge(cr, page);
    // The scene follows the panel, which would otherwise paint over it.
    sceneFrame(cr, pick.bath ? bathBackdrop : roomBackdrop, pick.scene);
    bodyText(cr, lang, text.body);
}

// The plain panel for the languages whose texts the game draws itself from
// (100, 130): a paper sheet framed by the same wood, with a bathhouse
// ribbon on top and small motifs down the left margin.
void drawPlainPanel(cairo_t* cr) {
    panelBody(cr);
    headingRibbon(cr, 220);
    // Three wisps of steam take the place of a heading on the ribbon, the middle one a little
    // higher and larger.
    help::steamWisp(cr, kW / 2.0 - 30, 46, 0.8);
    help::steamWisp(cr, kW / 2.0, 42, 0.9);
    help::steamWisp(cr, kW / 2.0 + 30, 46, 0.8);
    Figure paper(kOutline);
    // The sheet covers 82 to 494 across and 104 to 538 down, so text starting at (100, 130) is 18
    // and 26 inside it. The motifs below stand at x = 52 and 522, in the margins beside it.
    paper.part([](cairo_t* c) { roundRect(c, 82, 104, 412, 434, 18); },
               mix(pal::sand, pal::cream, 0.35));
    paper.render(cr);
    acorn(cr, 52, 150, 1.0);
    heartIcon(cr, 52, 222, 22);
    item(cr, Item::Towel, 52, 290, 0.85);
    acorn(cr, 52, 360, 1.0, true);
    item(cr, Item::Milk, 52, 430, 0.85);
    sparkle(cr, 52, 494, 10, pal::gold);
    acorn(cr, 522, 180, 0.8);
    heartIcon(cr, 522, 250, 16);
    sparkle(cr, 522, 320, 9, pal::gold);
}

// The pages of the languages whose texts the game draws: the same panel and
// ribbon with no words on them, the page's illustration on its own (frames
// 0-5 first-run, 6-11 detailed help) and the page counter, which the game lays
// out with the texts.
void drawTextPagePanel(cairo_t* cr) {
    // Panel and ribbon only. The ribbon has a fixed width here, as the heading is not known when
    // the picture is made.
    panelBody(cr);
    headingRibbon(cr, kTextPageRibbon);
}

void drawSceneAlone(cairo_t* cr, int frame) {
    // Frames 0 to 5 are the first-run scenes and 6 to 11 the detailed ones; frame 8 is
    // kDetailScenes[2], the collection.
    const ScenePick& pick = frame < 6 ? kFirstScenes[frame] : kDetailScenes[frame - 6];
    // Moves the window's corner from (34, 96) to (4, 4), a shift of -30 and -92, so scenes written
    // for the page need no second set of coordinates. The margin of 4 keeps the outer half of the
    // outline inside the picture.
    cairo_translate(cr, kSceneMargin - kSceneL, kSceneMargin - kSceneT);
    sceneFrame(cr, pick.bath ? bathBackdrop : roomBackdrop, pick.scene);
}

void build(Area& a) {
    std::string latin = "0123456789/+:x?LVIPASh";
    // These characters do not depend on the language, so they are checked once ahead of the loop.
    requireGlyphs(faces::rounded, latin);
    for (const auto& lang : kLanguages) {
        for (int set = 0; set < 2; ++set) {
            const PageText* pages = set == 0 ? lang.first : lang.detail;
            // Headings and bodies of the six pages run together. The string serves the glyph check
            // and is also stored in the picture's params, so a changed word changes the registered
            // picture.
            std::string all;
            for (int i = 0; i < 6; ++i) all += std::string(pages[i].heading) + pages[i].body;
            requireGlyphs(lang.face, all);
            // The headings were already checked in the body face as part of the whole text; a
            // separate face needs its own check, or a heading glyph could be absent unnoticed.
            if (lang.headingFace.family != lang.face.family) {
                std::string heads;
                for (int i = 0; i < 6; ++i) heads += pages[i].heading;
                requireGlyphs(lang.headingFace, heads);
            }
            Picture p;
            p.name = std::string(set == 0 ? "spr_firstHelp" : "spr_helpDetail") + lang.suffix;
            p.frames = 6;
            p.width = kW;
            p.height = kH;
            p.bbox = Box{0, 0, kW, kH};
            p.params = all;
            // A pointer into the static table, captured by value together with pages and scenes.
            // The loop variables are gone when the picture is drawn, the table rows are not.
            const Language* l = &lang;
            const ScenePick* scenes = set == 0 ? kFirstScenes : kDetailScenes;
            // The frame number selects text and scene at once, which keeps them paired; it must
            // stay below p.frames, the length of both arrays.
            p.draw = [l, pages, scenes](cairo_t* cr, int frame) {
                drawPage(cr, *l, pages[frame], scenes[frame], frame);
            };
            a.pictures.push_back(std::move(p));
        }
    }
    // The OK button under the pages; the game writes "OK" on it.
    a.pictures.push_back(ui::buttonPicture("spr_firstHelpOKbtn", 170, 70, pal::green));

    Picture textPanel;
    textPanel.name = "spr_helpTextPanel";
    textPanel.width = kW;
    textPanel.height = kH;
    textPanel.bbox = Box{0, 0, kW, kH};
    textPanel.draw = [](cairo_t* cr, int) { drawTextPagePanel(cr); };
    a.pictures.push_back(std::move(textPanel));

    Picture scenes;
    scenes.name = "spr_helpScene";
    // Six first-run and six detailed scenes; drawSceneAlone relies on this split at 6.
    scenes.frames = 12;
    // The window plus a margin on both sides: 496 by 254, with the horizontal origin at 248.
    scenes.width = static_cast<int>(kSceneW + 2 * kSceneMargin);
    scenes.height = static_cast<int>(kSceneH + 2 * kSceneMargin);
    scenes.xorigin = scenes.width / 2.0;
    scenes.draw = [](cairo_t* cr, int frame) { drawSceneAlone(cr, frame); };
    a.pictures.push_back(std::move(scenes));

    Picture badge;
    badge.name = "spr_helpPageBadge";
    badge.frames = 6;
    // The circle of radius 22 around (26, 26) leaves 4 on each side for the outline. The origin is
    // the same point, so the badge is placed by its centre.
    badge.width = 52;
    badge.height = 52;
    badge.xorigin = 26;
    badge.yorigin = 26;
    badge.draw = [](cairo_t* cr, int frame) { pageBadgeAt(cr, 26, 26, frame); };
    a.pictures.push_back(std::move(badge));

    Picture plain;
    plain.name = "spr_helpRecPanel";
    plain.width = kW;
    plain.height = kH;
    plain.bbox = Box{0, 0, kW, kH};
    plain.draw = [](cairo_t* cr, int) { drawPlainPanel(cr); };
    a.pictures.push_back(std::move(plain));
}

}  // namespace

ARTGEN_AREA("help", build, "help_draw.h", "help_draw.cpp", "acorn_draw.h", "cat_draw.h",
            "cat_draw.cpp", "text_art.h", "text_art.cpp", "ui_draw.h");

}  // namespace artgen
