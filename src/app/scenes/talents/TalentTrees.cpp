/*
 * Keeps three columns, each with a wide panel, a folded strip and a tab, and slides them so that
 * one tree at a time is open. A press on a tab leads to open(), which drops the selection and the
 * old tiers, starts the slide and has buildTiers() fill the panel afterwards. Presses on the
 * talent buttons go to select(), which marks one button and reports its row to the owner through
 * onSelect_; a cleared selection is reported as null.
 */
#include "app/scenes/talents/TalentTrees.h"

#include <algorithm>

#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/SkillRows.h"
#include "app/scenes/talents/TalentButton.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr double kBottom = 20;
constexpr double kHeight = 370;
constexpr double kOpenWidth = 930;
constexpr double kFoldedWidth = 80;
constexpr double kSlideSeconds = 0.2;
constexpr double kTabWidth = 60;

constexpr std::array kTiers{1, 10, 20};
constexpr double kTopTierY = 295;
// Tier centres stand at 295, 198 and 101; plates 90 high leave a gap of 7 between them.
constexpr double kTierPitch = 97;
constexpr Size kTierPlate{890, 90};
constexpr double kFirstTalentX = 140;
constexpr double kTalentPitch = 140;

// The x positions of the three panels and tabs while one given tree is open.
struct Placing {
    std::array<double, 3> panels;
    std::array<double, 3> tabs;
};

/// Left edges, by the open tree: assist, guard, general.
constexpr std::array<Placing, 3> kPlacings{{
    {{84, 1064, 1177}, {54, 1033, 1147}},
    {{84, 198, 1177}, {54, 168, 1147}},
    {{84, 198, 312}, {54, 168, 282}},
}};

constexpr std::array<const char*, 3> kTabArt{"assist", "guard", "general"};

// The trees are numbered from 1 and the arrays from 0; kTabArt, kPlacings and columns_ all rely on
// this one order.
int indexOf(db::TalentTree tree) {
    return static_cast<int>(tree) - 1;
}

}  // namespace

// No tree is open yet and the columns stand at x 0; the first open() moves them to their places.
TalentTrees::TalentTrees(MyApp& app, Selected onSelect) : app_(app), onSelect_(std::move(onSelect)) {
    for (const db::TalentTree tree : {db::TalentTree::assist, db::TalentTree::guard, db::TalentTree::general})
        addColumn(tree);
}

void TalentTrees::addColumn(db::TalentTree tree) {
    const int index = indexOf(tree);
    Column& column = columns_[index];
    auto& panel = add<Node>().named(std::string(kTabArt[index]) + "Tree").at(0, kBottom);
    panel.add<Board>(PanelStyle::night, kOpenWidth, kHeight).anchored(anchor::bottomLeft).named("wide");
    auto& fold = panel.add<Control>(Size{kFoldedWidth, kHeight}).anchored(anchor::bottomLeft).named("fold");
    fold.add<Board>(PanelStyle::night, kFoldedWidth, kHeight).anchored(anchor::bottomLeft);
    auto& tab =
        add<Control>(Size{kTabWidth, 180}).anchored(anchor::bottomLeft).named(std::string(kTabArt[index]) + "Tab");
    tab.add<Sprite>("data/genius/" + std::string(kTabArt[index]) + "1.png")
        .named("art")
        .anchored(anchor::center)
        .at(kTabWidth / 2, 90)
        .rotated(-90);
    // The tab opens its tree at the touch's first event; the folded panel beside it opens nothing.
    tab.onPress([this, tree](bool down) {
        if (down) open(tree);
    });
    column = {panel, fold, tab};
}

// Opening the tree already open does nothing, so its selection and tiers stay.
void TalentTrees::open(db::TalentTree tree) {
    if (open_ == tree) return;
    open_ = tree;
    clearSelection();
    // This empties the panel at once, while buttons_ keeps its handles until buildTiers() runs.
    // That is why the loops over buttons_ test each handle before use.
    if (content_) content_->remove();
    const Placing& placing = kPlacings[indexOf(tree)];
    for (int index = 0; index < 3; ++index) {
        Column& column = columns_[index];
        const bool isOpen = index == indexOf(tree);
        column.panel->find("wide")->setVisible(isOpen);
        column.fold->setVisible(!isOpen);
        column.panel->run(act::moveTo(kSlideSeconds, {placing.panels[index], kBottom}));
        column.tab->run(act::moveTo(kSlideSeconds, {placing.tabs[index], kBottom + kHeight - 190}));
        const std::string art = "data/genius/" + std::string(kTabArt[index]) + (isOpen ? "2.png" : "1.png");
        static_cast<Sprite*>(column.tab->find("art"))->setPicture(art);
    }
    // The talents appear when the slide ends, so a refresh() during it finds no new buttons;
    // buildTiers() reads the record itself.
    after(kSlideSeconds, [this, tree] { buildTiers(tree); });
}

void TalentTrees::buildTiers(db::TalentTree tree) {
    const User& user = app_.user();
    auto& content = columns_[indexOf(tree)].panel->add<Node>().named("tiers");
    content_ = content;
    buttons_.clear();
    for (int tier = 0; tier < std::ssize(kTiers); ++tier) {
        const int level = kTiers[tier];
        const bool reached = user.lv >= level;
        auto& plate = content.add<Board>(PanelStyle::insetDark, kTierPlate.width, kTierPlate.height)
                          .anchored(anchor::center)
                          .at(kOpenWidth / 2 + 10, kTopTierY - kTierPitch * tier);
        plate.setGrey(!reached);
        plate
            .add<Label>("lv" + std::to_string(level),
                        style::caption.sized(28).colored(reached ? style::gold : style::cream))
            .anchored(anchor::center)
            .at(60, kTierPlate.height / 2);
        std::vector<const db::TalentRow*> rows;
        for (const db::TalentRow& row : app_.db().talent) {
            // The level must equal the tier's: a talent for level 10 stands in the second tier
            // only, and one for a level outside kTiers gets no button.
            if (row.type == tree && row.playerLv == level) rows.push_back(&row);
        }
        // Sorting by id fixes the order from left to right, whatever the table's order: x 140,
        // 280, 420 and so on.
        std::ranges::sort(rows, {}, &db::TalentRow::id);
        for (int k = 0; k < std::ssize(rows); ++k) {
            auto& button = plate.add<TalentButton>(*rows[k]).named("talent" + std::to_string(rows[k]->id));
            button.anchored(anchor::center).at(kFirstTalentX + kTalentPitch * k, kTierPlate.height / 2);
            button.refresh(user, true);
            // Any touch on a talent selects it, from the moment it comes down.
            button.onPress([this, &button](bool down) {
                if (down) select(button);
            });
            buttons_.emplace_back(button);
        }
    }
}

void TalentTrees::select(TalentButton& chosen) {
    // A second press on the chosen talent is not reported to the owner again.
    if (selected_ == &chosen.row()) return;
    selected_ = &chosen.row();
    for (const auto& button : buttons_) {
        if (button) button->select(button.get() == &chosen);
    }
    onSelect_(selected_);
}

// The owner is told even when nothing was selected, so its callback must accept null repeatedly.
void TalentTrees::clearSelection() {
    selected_ = nullptr;
    for (const auto& button : buttons_) {
        if (button) button->select(false);
    }
    onSelect_(nullptr);
}

void TalentTrees::refresh(bool capColour) {
    for (const auto& button : buttons_) {
        if (button) button->refresh(app_.user(), capColour);
    }
}

void TalentTrees::playLearnt(int talentId) {
    // A talent outside the open tree has no button here, and then no effect is played.
    const auto button = std::ranges::find_if(buttons_, [&](const auto& b) { return b && b->row().id == talentId; });
    if (button == buttons_.end()) return;
    Helper::playOnce(**button, "data/stage/xzdj2", (*button)->center(), 2);
}

}  // namespace ms
