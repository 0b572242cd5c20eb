/*
 * Holds a flat set of numbers that callers fill through setters and read back through getters;
 * nothing here adds the groups together or derives one value from another. Apart from three, the
 * float setters pass their argument through the static Round, so a getter can return slightly less
 * or more than was set. A setter replaces the old value, so summing several sources means reading,
 * adding and setting again, with a rounding at each step. The setters can be called in any order
 * and check neither range nor sign.
 */
#pragma once
// A bag of named ability values of the tackle in use: affix options of rod and reel, common
// options, boosters, buffs and base values. Every value is 0 when made. Float setters keep six
// decimals (Round) except BoosterCriticalDamageAdd, BoosterJerking and BuffJerking.
#include <cstdint>

// A plain value type: with no pointers or handles inside, a copy is complete and independent of
// its source. There is no reset method, so clearing means assigning a fresh EquipAbilityInfo; a
// reused object keeps whatever was not overwritten. As 0 is also the starting value, a reader
// cannot tell a value set to 0 from one never set.
class EquipAbilityInfo {
public:
    // Six decimals; a tie goes to the even neighbour, taken on value x 1e6 in 32-bit float.
    static float Round(float value);

    // rod options
    float RodOptionDamageAdd() const { return rodOptionDamageAdd_; }
    // Stores 0.1234567 as 0.123457: scaled it is about 123456.7, which rounds to 123457 and is
    // divided back. The result is the float nearest to that decimal, so compare it with a
    // tolerance or with a value that also went through Round.
    void SetRodOptionDamageAdd(float v) { rodOptionDamageAdd_ = Round(v); }
    float RodOptionDamageAdd_Value() const { return rodOptionDamageAdd_Value_; }
    // Separate from RodOptionDamageAdd despite the shared stem: neither setter touches the other
    // field, so code that replaces the rod options has to set both or an old value stays behind.
    void SetRodOptionDamageAdd_Value(float v) { rodOptionDamageAdd_Value_ = Round(v); }
    float RodOptionDamageMap1() const { return rodOptionDamageMap1_; }
    // Map1 to Map8 are independent fields without access by index. Code holding a map number must
    // choose the accessor itself and decide what to do with numbers past 8.
    void SetRodOptionDamageMap1(float v) { rodOptionDamageMap1_ = Round(v); }
    float RodOptionDamageMap2() const { return rodOptionDamageMap2_; }
    void SetRodOptionDamageMap2(float v) { rodOptionDamageMap2_ = Round(v); }
    float RodOptionDamageMap3() const { return rodOptionDamageMap3_; }
    void SetRodOptionDamageMap3(float v) { rodOptionDamageMap3_ = Round(v); }
    float RodOptionDamageMap4() const { return rodOptionDamageMap4_; }
    void SetRodOptionDamageMap4(float v) { rodOptionDamageMap4_ = Round(v); }
    float RodOptionDamageMap5() const { return rodOptionDamageMap5_; }
    void SetRodOptionDamageMap5(float v) { rodOptionDamageMap5_ = Round(v); }
    float RodOptionDamageMap6() const { return rodOptionDamageMap6_; }
    void SetRodOptionDamageMap6(float v) { rodOptionDamageMap6_ = Round(v); }
    float RodOptionDamageMap7() const { return rodOptionDamageMap7_; }
    void SetRodOptionDamageMap7(float v) { rodOptionDamageMap7_ = Round(v); }
    float RodOptionDamageMap8() const { return rodOptionDamageMap8_; }
    void SetRodOptionDamageMap8(float v) { rodOptionDamageMap8_ = Round(v); }
    float RodOptionDamageSeaWater() const { return rodOptionDamageSeaWater_; }
    // Does not clear RodOptionDamageFreshWater; both can be non-zero at once, and picking the one
    // that applies is left to the reader.
    void SetRodOptionDamageSeaWater(float v) { rodOptionDamageSeaWater_ = Round(v); }
    float RodOptionDamageFreshWater() const { return rodOptionDamageFreshWater_; }
    void SetRodOptionDamageFreshWater(float v) { rodOptionDamageFreshWater_ = Round(v); }
    float RodOptionDamageSmallFish() const { return rodOptionDamageSmallFish_; }
    // No fish length is looked at here: the small and large values are kept side by side, and the
    // choice between them is made by whoever reads them.
    void SetRodOptionDamageSmallFish(float v) { rodOptionDamageSmallFish_ = Round(v); }
    float RodOptionDamageLargeFish() const { return rodOptionDamageLargeFish_; }
    void SetRodOptionDamageLargeFish(float v) { rodOptionDamageLargeFish_ = Round(v); }
    float RodOptionDamageJerking() const { return rodOptionDamageJerking_; }
    // Rounded, unlike BoosterJerking and BuffJerking, so a sum of the three can carry digits past
    // the sixth decimal.
    void SetRodOptionDamageJerking(float v) { rodOptionDamageJerking_ = Round(v); }
    float RodOptionDamageStun() const { return rodOptionDamageStun_; }
    void SetRodOptionDamageStun(float v) { rodOptionDamageStun_ = Round(v); }
    // reel options
    float ReelOptionDamageAdd() const { return reelOptionDamageAdd_; }
    // The reel fields repeat the rod set name for name with storage of their own. The types agree
    // too, so passing a reel value to a rod setter compiles unnoticed; check the prefix when
    // copying lines between the groups.
    void SetReelOptionDamageAdd(float v) { reelOptionDamageAdd_ = Round(v); }
    float ReelOptionDamageAdd_Value() const { return reelOptionDamageAdd_Value_; }
    void SetReelOptionDamageAdd_Value(float v) { reelOptionDamageAdd_Value_ = Round(v); }
    float ReelOptionDamageMap1() const { return reelOptionDamageMap1_; }
    void SetReelOptionDamageMap1(float v) { reelOptionDamageMap1_ = Round(v); }
    float ReelOptionDamageMap2() const { return reelOptionDamageMap2_; }
    void SetReelOptionDamageMap2(float v) { reelOptionDamageMap2_ = Round(v); }
    float ReelOptionDamageMap3() const { return reelOptionDamageMap3_; }
    void SetReelOptionDamageMap3(float v) { reelOptionDamageMap3_ = Round(v); }
    float ReelOptionDamageMap4() const { return reelOptionDamageMap4_; }
    void SetReelOptionDamageMap4(float v) { reelOptionDamageMap4_ = Round(v); }
    float ReelOptionDamageMap5() const { return reelOptionDamageMap5_; }
    void SetReelOptionDamageMap5(float v) { reelOptionDamageMap5_ = Round(v); }
    float ReelOptionDamageMap6() const { return reelOptionDamageMap6_; }
    void SetReelOptionDamageMap6(float v) { reelOptionDamageMap6_ = Round(v); }
    float ReelOptionDamageMap7() const { return reelOptionDamageMap7_; }
    void SetReelOptionDamageMap7(float v) { reelOptionDamageMap7_ = Round(v); }
    float ReelOptionDamageMap8() const { return reelOptionDamageMap8_; }
    void SetReelOptionDamageMap8(float v) { reelOptionDamageMap8_ = Round(v); }
    float ReelOptionDamageSeaWater() const { return reelOptionDamageSeaWater_; }
    void SetReelOptionDamageSeaWater(float v) { reelOptionDamageSeaWater_ = Round(v); }
    float ReelOptionDamageFreshWater() const { return reelOptionDamageFreshWater_; }
    void SetReelOptionDamageFreshWater(float v) { reelOptionDamageFreshWater_ = Round(v); }
    float ReelOptionDamageSmallFish() const { return reelOptionDamageSmallFish_; }
    // Negative values are accepted and rounded symmetrically: -0.1234567 is stored as -0.123457.
    void SetReelOptionDamageSmallFish(float v) { reelOptionDamageSmallFish_ = Round(v); }
    float ReelOptionDamageLargeFish() const { return reelOptionDamageLargeFish_; }
    void SetReelOptionDamageLargeFish(float v) { reelOptionDamageLargeFish_ = Round(v); }
    float ReelOptionDamageJerking() const { return reelOptionDamageJerking_; }
    void SetReelOptionDamageJerking(float v) { reelOptionDamageJerking_ = Round(v); }
    float ReelOptionDamageStun() const { return reelOptionDamageStun_; }
    void SetReelOptionDamageStun(float v) { reelOptionDamageStun_ = Round(v); }
    // common options
    float CommonOptionStunGaugeBonus() const { return commonOptionStunGaugeBonus_; }
    // Not combined with BoosterStrunGaugeBonus here; a total needs both getters.
    void SetCommonOptionStunGaugeBonus(float v) { commonOptionStunGaugeBonus_ = Round(v); }
    float CommonOptionRare() const { return commonOptionRare_; }
    void SetCommonOptionRare(float v) { commonOptionRare_ = Round(v); }
    float CommonOptionBig() const { return commonOptionBig_; }
    void SetCommonOptionBig(float v) { commonOptionBig_ = Round(v); }
    float CommonOptionGold() const { return commonOptionGold_; }
    // Gold has a field here and in the booster and buff groups, while Exp has one only here and
    // among the boosters.
    void SetCommonOptionGold(float v) { commonOptionGold_ = Round(v); }
    float CommonOptionExp() const { return commonOptionExp_; }
    void SetCommonOptionExp(float v) { commonOptionExp_ = Round(v); }
    // boosters
    float BoosterDamageAdd() const { return boosterDamageAdd_; }
    void SetBoosterDamageAdd(float v) { boosterDamageAdd_ = Round(v); }
    float BoosterNamedDamageAdd() const { return boosterNamedDamageAdd_; }
    void SetBoosterNamedDamageAdd(float v) { boosterNamedDamageAdd_ = Round(v); }
    float BoosterStrunGaugeBonus() const { return boosterStrunGaugeBonus_; }
    // The spelling Strun is part of the interface, and a text search for Stun misses this accessor
    // and the next pair.
    void SetBoosterStrunGaugeBonus(float v) { boosterStrunGaugeBonus_ = Round(v); }
    float BoosterStrunDamageBonus() const { return boosterStrunDamageBonus_; }
    void SetBoosterStrunDamageBonus(float v) { boosterStrunDamageBonus_ = Round(v); }
    float BoosterFixedDamageAdd() const { return boosterFixedDamageAdd_; }
    // Round has no range check. NaN stays NaN, and above about 3.4e32 the scaling by 1e6 overflows
    // a 32-bit float, so an infinity is stored.
    void SetBoosterFixedDamageAdd(float v) { boosterFixedDamageAdd_ = Round(v); }
    float BoosterCritical() const { return boosterCritical_; }
    void SetBoosterCritical(float v) { boosterCritical_ = Round(v); }
    float BoosterCriticalDamageAdd() const { return boosterCriticalDamageAdd_; }
    // Keeps the float as passed: 0.1234567 is not shortened to 0.123457. Adding Round here would
    // change what readers get for inputs finer than six decimals.
    void SetBoosterCriticalDamageAdd(float v) { boosterCriticalDamageAdd_ = v; }
    float BoosterHitAdd() const { return boosterHitAdd_; }
    void SetBoosterHitAdd(float v) { boosterHitAdd_ = Round(v); }
    float BoosterStaminaAdd() const { return boosterStaminaAdd_; }
    // From 16 upward neighbouring floats are at least 0.0000019 apart, wider than the sixth
    // decimal, so for larger values the float type and not Round limits the precision.
    void SetBoosterStaminaAdd(float v) { boosterStaminaAdd_ = Round(v); }
    float BoosterRare() const { return boosterRare_; }
    void SetBoosterRare(float v) { boosterRare_ = Round(v); }
    float BoosterBig() const { return boosterBig_; }
    void SetBoosterBig(float v) { boosterBig_ = Round(v); }
    float BoosterGold() const { return boosterGold_; }
    void SetBoosterGold(float v) { boosterGold_ = Round(v); }
    float BoosterExp() const { return boosterExp_; }
    void SetBoosterExp(float v) { boosterExp_ = Round(v); }
    float BoosterJerking() const { return boosterJerking_; }
    void SetBoosterJerking(float v) { boosterJerking_ = v; }
    // buffs
    float BuffGold() const { return buffGold_; }
    void SetBuffGold(float v) { buffGold_ = Round(v); }
    float BuffDamageAdd() const { return buffDamageAdd_; }
    void SetBuffDamageAdd(float v) { buffDamageAdd_ = Round(v); }
    float BuffJerking() const { return buffJerking_; }
    // The one setter among the buffs that does not round.
    void SetBuffJerking(float v) { buffJerking_ = v; }
    float BuffStunDamageBonus() const { return buffStunDamageBonus_; }
    void SetBuffStunDamageBonus(float v) { buffStunDamageBonus_ = Round(v); }
    float BuffBig() const { return buffBig_; }
    void SetBuffBig(float v) { buffBig_ = Round(v); }
    // base values
    float BaseLineTension() const { return baseLineTension_; }
    // A float, while the rod and reel tensions are int32_t. Comparing them converts the integer to
    // float, which is exact for every whole number up to 16777216.
    void SetBaseLineTension(float v) { baseLineTension_ = Round(v); }
    int32_t BaseLineLength() const { return baseLineLength_; }
    // A float argument would be converted implicitly and cut toward zero: 12.7f is stored as 12.
    // Round first if the nearest whole number is wanted.
    void SetBaseLineLength(int32_t v) { baseLineLength_ = v; }
    float BaseFishSize() const { return baseFishSize_; }
    void SetBaseFishSize(float v) { baseFishSize_ = Round(v); }
    float BaseFishRare() const { return baseFishRare_; }
    void SetBaseFishRare(float v) { baseFishRare_ = Round(v); }
    int32_t BaseRodDamage() const { return baseRodDamage_; }
    // Nothing links this to BaseRodDamageNoUpgrade or RodUpgrade. When the rod changes, the caller
    // must set each of them, or the three describe different rods.
    void SetBaseRodDamage(int32_t v) { baseRodDamage_ = v; }
    int32_t BaseRodDamageNoUpgrade() const { return baseRodDamageNoUpgrade_; }
    void SetBaseRodDamageNoUpgrade(int32_t v) { baseRodDamageNoUpgrade_ = v; }
    int32_t BaseRodTension() const { return baseRodTension_; }
    void SetBaseRodTension(int32_t v) { baseRodTension_ = v; }
    int32_t RodUpgrade() const { return rodUpgrade_; }
    void SetRodUpgrade(int32_t v) { rodUpgrade_ = v; }
    int32_t BaseReelDamage() const { return baseReelDamage_; }
    // The same holds for the reel: its two damage values and ReelUpgrade are set one by one, and
    // none follows from another.
    void SetBaseReelDamage(int32_t v) { baseReelDamage_ = v; }
    int32_t BaseReelDamageNoUpgrade() const { return baseReelDamageNoUpgrade_; }
    void SetBaseReelDamageNoUpgrade(int32_t v) { baseReelDamageNoUpgrade_ = v; }
    int32_t BaseReelTension() const { return baseReelTension_; }
    void SetBaseReelTension(int32_t v) { baseReelTension_ = v; }
    int32_t ReelUpgrade() const { return reelUpgrade_; }
    void SetReelUpgrade(int32_t v) { reelUpgrade_ = v; }

private:
    // rod options
    float rodOptionDamageAdd_ = 0;
    // The initializers stand in for a constructor. A field added without one would hold an
    // indeterminate value in a default-initialized object until its setter runs.
    float rodOptionDamageAdd_Value_ = 0;
    float rodOptionDamageMap1_ = 0;
    float rodOptionDamageMap2_ = 0;
    float rodOptionDamageMap3_ = 0;
    float rodOptionDamageMap4_ = 0;
    float rodOptionDamageMap5_ = 0;
    float rodOptionDamageMap6_ = 0;
    float rodOptionDamageMap7_ = 0;
    float rodOptionDamageMap8_ = 0;
    float rodOptionDamageSeaWater_ = 0;
    float rodOptionDamageFreshWater_ = 0;
    float rodOptionDamageSmallFish_ = 0;
    float rodOptionDamageLargeFish_ = 0;
    float rodOptionDamageJerking_ = 0;
    float rodOptionDamageStun_ = 0;
    // reel options
    float reelOptionDamageAdd_ = 0;
    float reelOptionDamageAdd_Value_ = 0;
    float reelOptionDamageMap1_ = 0;
    float reelOptionDamageMap2_ = 0;
    float reelOptionDamageMap3_ = 0;
    float reelOptionDamageMap4_ = 0;
    float reelOptionDamageMap5_ = 0;
    float reelOptionDamageMap6_ = 0;
    float reelOptionDamageMap7_ = 0;
    float reelOptionDamageMap8_ = 0;
    float reelOptionDamageSeaWater_ = 0;
    float reelOptionDamageFreshWater_ = 0;
    float reelOptionDamageSmallFish_ = 0;
    float reelOptionDamageLargeFish_ = 0;
    float reelOptionDamageJerking_ = 0;
    float reelOptionDamageStun_ = 0;
    // common options
    float commonOptionStunGaugeBonus_ = 0;
    float commonOptionRare_ = 0;
    float commonOptionBig_ = 0;
    float commonOptionGold_ = 0;
    float commonOptionExp_ = 0;
    // boosters
    float boosterDamageAdd_ = 0;
    float boosterNamedDamageAdd_ = 0;
    float boosterStrunGaugeBonus_ = 0;
    float boosterStrunDamageBonus_ = 0;
    float boosterFixedDamageAdd_ = 0;
    float boosterCritical_ = 0;
    float boosterCriticalDamageAdd_ = 0;
    float boosterHitAdd_ = 0;
    float boosterStaminaAdd_ = 0;
    float boosterRare_ = 0;
    float boosterBig_ = 0;
    float boosterGold_ = 0;
    float boosterExp_ = 0;
    // Can hold more than six decimals, as can boosterCriticalDamageAdd_ and buffJerking_.
    float boosterJerking_ = 0;
    // buffs
    float buffGold_ = 0;
    float buffDamageAdd_ = 0;
    float buffJerking_ = 0;
    float buffStunDamageBonus_ = 0;
    float buffBig_ = 0;
    // base values
    float baseLineTension_ = 0;
    // An integer among floats: field, getter and setter must change type together, or values are
    // converted silently on the way through.
    int32_t baseLineLength_ = 0;
    float baseFishSize_ = 0;
    float baseFishRare_ = 0;
    int32_t baseRodDamage_ = 0;
    int32_t baseRodDamageNoUpgrade_ = 0;
    int32_t baseRodTension_ = 0;
    int32_t rodUpgrade_ = 0;
    int32_t baseReelDamage_ = 0;
    int32_t baseReelDamageNoUpgrade_ = 0;
    int32_t baseReelTension_ = 0;
    // Only stored; no damage or tension field is recomputed from it.
    int32_t reelUpgrade_ = 0;
};
