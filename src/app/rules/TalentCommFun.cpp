/*
 * Looks up what a learnt talent is worth and applies it to a number. The `with` functions all rest
 * on `getTalentVale`, so a talent that is not learnt counts as 0 and leaves a share or a period
 * unchanged.
 */
#include "app/rules/TalentCommFun.h"

#include <algorithm>

#include "app/db/SkillRows.h"
#include "app/rules/Numbers.h"

namespace ms::TalentCommFun {

const db::TalentRow* getTalentInfo(const Database& database, Talent talent) {
    const auto row = std::ranges::find(database.talent, static_cast<int>(talent), &db::TalentRow::talent);
    return row == database.talent.end() ? nullptr : &*row;
}

const TalentLevel* judgeIsExist(const Database& database, const Talents& learnt, Talent talent) {
    const db::TalentRow* row = getTalentInfo(database, talent);
    if (!row) return nullptr;
    // The enum number finds the row, but learnt entries are keyed by the row's `id`, hence the two
    // lookups.
    const auto entry = std::ranges::find(learnt, row->id, &TalentLevel::id);
    return entry == learnt.end() ? nullptr : &*entry;
}

double getTalentVale(const Database& database, const Talents& learnt, Talent talent) {
    const TalentLevel* entry = judgeIsExist(database, learnt, talent);
    // An entry is found only through its row, so the second `getTalentInfo` cannot be null here.
    return entry ? valueAtLevel(getTalentInfo(database, talent)->acton, entry->num) : 0;
}

double withShare(const Database& database, const Talents& learnt, Talent talent, double value) {
    return value + value * getTalentVale(database, learnt, talent);
}

double withRate(const Database& database, const Talents& learnt, Talent talent, double period) {
    // At a value of 0.25 a period of 10 becomes 10 / 1.25 = 8.
    return period / (1 + getTalentVale(database, learnt, talent));
}

int withDiscount(const Database& database, const Talents& learnt, Talent talent, int price) {
    return roundUp(price - price * getTalentVale(database, learnt, talent));
}

}  // namespace ms::TalentCommFun
