/*
 * Fills the tables of custodians and challenges from their records, and the table of add-ons from
 * the enum alone. The key names the picture as well as the entry, so renaming an enum value means
 * renaming its record and its picture.
 */
#include "app/content/ContentReading.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"
#include "platform/graphics/Sprites.h"

namespace rz {

void ReadPerks(const ContentReading& reading) {
    auto& ascension = reading.Managers.Require<AscensionManager>();
    reading.ReadEach<EnumCustodian>("Custodian", [&](EnumCustodian key, FieldReader& fields) {
        CustodianData& custodian = ascension.Custodians.Add();
        custodian.Key = key;
        custodian.Icon = Sprites::Get("custodian/" + EnumName(key));
        fields.Require("Cost", custodian.Cost);
        RZ_READ(fields, custodian, UnlockAddOn);
    });
    reading.ReadEach<EnumChallenge>("Challenge", [&](EnumChallenge key, FieldReader& fields) {
        ChallengeData& challenge = ascension.Challenges.Add();
        challenge.Key = key;
        challenge.Icon = Sprites::Get("challenge/" + EnumName(key));
        RZ_READ(fields, challenge, Hidden);
        RZ_READ(fields, challenge, RewardTemperate);
        RZ_READ(fields, challenge, RewardTropical);
    });
    auto& packs = reading.Managers.Require<AddOnManager>().AddOns;
    // Add-ons have no records here. Each real value of the enum gets an entry that carries nothing
    // but its key.
    for (const EnumAddOn pack : RealValues<EnumAddOn>()) packs.Add().Key = pack;
}

}  // namespace rz
