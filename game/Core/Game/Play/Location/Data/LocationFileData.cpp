/*
 * Builds the player's saved copy of a location, raises producer levels in it and mends what a save
 * file brings in. On a load the steps follow one order: SkipProducersWithoutId prunes the raw
 * JSON, the record is read from it, then CompleteFrom fills in producers and prices and
 * BringIntoRange corrects levels. The mending steps write straight into the producer records and
 * their list without raising OnSet, and hand back text lines that the loader logs. The loader
 * subscribes to OnSet after them, so mended values reach the file with the next write. An upgrade,
 * in contrast, raises OnSet itself.
 */
#include "game/Core/Game/Play/Location/Data/LocationFileData.h"

#include "engine/core/Exceptions.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

namespace Core::Game::Play::Location::Data
{

LocationFileData::LocationFileData(const LocationConfig& locationConfig)
{
    // Nobody listens yet, so building the copy saves nothing.
    SetID(locationConfig.ID());
    SetProducerDatas(std::make_shared<ProducerList>());
    // Each producer is copied into a new record, so a level raised in the save leaves the authored
    // table as it was.
    for (const auto& producer : locationConfig.ProducerDatas())
    {
        _producerDatas->push_back(std::make_shared<IngredientProducerData>(*producer));
    }
}

// The reference points into a record owned by the list, so it is good only while that record is
// held. With duplicate IDs the earliest entry wins, null entries are passed over, and an absent
// list ends in the same exception as an ID that is not found.
IngredientProducerData& FirstProducerWithId(const std::shared_ptr<ProducerList>& producers,
                                            const std::string& ID)
{
    if (producers != nullptr)
    {
        for (const auto& producer : *producers)
        {
            if (producer != nullptr && producer->ID() == ID)
            {
                return *producer;
            }
        }
    }
    throw engine::InvalidOperationError("Sequence contains no matching element: no producer has the ID \"" +
                                        ID + "\"");
}

void LocationFileData::UpgradeIngredientProducerLevel(const std::string& ID)
{
    IngredientProducerData& producer = FirstProducerWithId(_producerDatas, ID);
    // Whoever asks (a screen that shows an older state, say), a level past the upgrade list
    // would be saved and fail the next read of every price of the producer.
    const std::size_t items = producer.UpgradeItems() ? producer.UpgradeItems()->size() : 0;
    // With 3 items, level 1 passes (2 >= 3 is false) and becomes 2, while level 2 is refused (3 >=
    // 3). The test for a negative level has to come first: -1 cast to size_t wraps to the largest
    // value, adding 1 gives 0, and the second test alone would let it through.
    if (producer.Level() < 0 || static_cast<std::size_t>(producer.Level()) + 1 >= items)
    {
        throw engine::InvalidOperationError("the producer \"" + ID + "\" is at level " +
                                            std::to_string(producer.Level()) + ", the last of its " +
                                            std::to_string(items) + " upgrade levels, and cannot go up");
    }
    producer.SetLevel(producer.Level() + 1);
    // A nested change does not pass through Set, so the event is raised here.
    OnSet.Raise();
}

std::vector<std::string> LocationFileData::BringIntoRange()
{
    std::vector<std::string> changed;
    if (_producerDatas == nullptr)
    {
        return changed;
    }
    for (std::size_t i = 0; i < _producerDatas->size(); ++i)
    {
        IngredientProducerData* producer = (*_producerDatas)[i].get();
        // Without upgrade items no level is valid; such a producer is left as it was read.
        if (producer == nullptr || !producer->UpgradeItems() || producer->UpgradeItems()->empty())
        {
            continue;
        }
        // The list is known not to be empty here, so the last level is at least 0.
        const int last = static_cast<int>(producer->UpgradeItems()->size()) - 1;
        const int level = producer->Level();
        if (level >= 0 && level <= last)
        {
            continue;
        }
        // With 4 items the levels are 0 to 3: a saved 7 becomes 3 and a saved -2 becomes 0.
        const int used = level < 0 ? 0 : last;
        changed.push_back("\"ProducerDatas\"[" + std::to_string(i) + "].\"Level\" " + std::to_string(level) +
                          " of \"" + producer->ID() + "\" is outside its upgrade levels 0 to " +
                          std::to_string(last) + "; " + std::to_string(used) + " is used");
        producer->SetLevel(used);
    }
    return changed;
}

namespace
{

// Answers the config's own record, still owned by the config, or nullptr when the saved producer
// has no authored counterpart.
const IngredientProducerData* AuthoredProducer(const LocationConfig& locationConfig, const std::string& ID)
{
    for (const auto& producer : locationConfig.ProducerDatas())
    {
        if (producer != nullptr && producer->ID() == ID)
        {
            return producer.get();
        }
    }
    return nullptr;
}

bool HasProducerFor(const ProducerList& producers, const IngredientProducerData& authored)
{
    for (const auto& producer : producers)
    {
        // A second producer of one ingredient would make its orders' prices ambiguous.
        if (producer != nullptr && (producer->ID() == authored.ID() || producer->Type() == authored.Type()))
        {
            return true;
        }
    }
    return false;
}

// A saved price below 0 replaced by the authored one of its level, when the table has that level.
int MendedPrice(int saved, const IngredientProducerDataUpgradeItem* authored,
                int (IngredientProducerDataUpgradeItem::*price)() const)
{
    // The result can still be negative, when there is no authored item or its own price is below
    // 0, so the caller has to test it again.
    return saved >= 0 || authored == nullptr ? saved : (authored->*price)();
}

} // namespace

// Works in two passes: missing producers first, then prices. The indexes in the price messages
// therefore count positions in the completed list, which can differ from those in the file.
std::vector<std::string> LocationFileData::CompleteFrom(const LocationConfig& locationConfig)
{
    std::vector<std::string> changed;
    if (_producerDatas == nullptr)
    {
        return changed;
    }
    // The copy of another location takes nothing from this table; its negative prices are
    // reported and their upgrades refused.
    const bool sameLocation = _id == locationConfig.ID();
    // A save from before a producer was authored, or one whose entry was skipped as broken, would
    // leave the orders of that producer's ingredient without a price and the level without it.
    std::size_t insertAt = 0;
    // insertAt is the place just behind the last authored producer found or added. With A, B, C
    // authored and A, C saved, A sets it to 1, B goes in at 1 and moves it to 2, and C is then
    // found at index 2.
    for (const auto& authored : locationConfig.ProducerDatas())
    {
        if (authored == nullptr || !sameLocation)
        {
            continue;
        }
        if (HasProducerFor(*_producerDatas, *authored))
        {
            // A producer matched by its type alone has another ID, so this search finds nothing
            // and insertAt stays where it was.
            for (std::size_t i = 0; i < _producerDatas->size(); ++i)
            {
                if ((*_producerDatas)[i] != nullptr && (*_producerDatas)[i]->ID() == authored->ID())
                {
                    insertAt = i + 1;
                }
            }
            continue;
        }
        auto added = std::make_shared<IngredientProducerData>(*authored);
        // The level is set to 0 whatever level the authored record carries.
        added->SetLevel(0);
        _producerDatas->insert(_producerDatas->begin() + static_cast<std::ptrdiff_t>(insertAt), added);
        changed.push_back("\"ProducerDatas\" has no producer \"" + authored->ID() +
                          "\" of the location config; it is added at its first level");
        // Without this step two missing neighbours would end up in reverse order, the second being
        // inserted in front of the first.
        ++insertAt;
    }
    for (std::size_t i = 0; i < _producerDatas->size(); ++i)
    {
        IngredientProducerData* producer = (*_producerDatas)[i].get();
        if (producer == nullptr || !producer->UpgradeItems())
        {
            continue;
        }
        // For another location this stays nullptr, which makes MendedPrice hand every saved price
        // back unchanged.
        const IngredientProducerData* authored =
            sameLocation ? AuthoredProducer(locationConfig, producer->ID()) : nullptr;
        for (std::size_t level = 0; level < producer->UpgradeItems()->size(); ++level)
        {
            const IngredientProducerDataUpgradeItem saved = (*producer->UpgradeItems())[level];
            if (saved.UpgradePriceStars() >= 0 && saved.UpgradePriceDiamonds() >= 0)
            {
                continue;
            }
            // Paying a negative price would add to the balance instead of taking from it.
            const bool hasAuthored =
                authored != nullptr && authored->UpgradeItems() && level < authored->UpgradeItems()->size();
            // An authored list of 3 items serves levels 0 to 2; a saved level 3 gets nullptr here.
            const IngredientProducerDataUpgradeItem* authoredItem =
                hasAuthored ? &(*authored->UpgradeItems())[level] : nullptr;
            // Each price is mended on its own: saved -5 coins and 2 diamonds against authored 100
            // and 3 give 100 coins and 2 diamonds.
            const int stars = MendedPrice(saved.UpgradePriceStars(), authoredItem,
                                          &IngredientProducerDataUpgradeItem::UpgradePriceStars);
            const int diamonds = MendedPrice(saved.UpgradePriceDiamonds(), authoredItem,
                                             &IngredientProducerDataUpgradeItem::UpgradePriceDiamonds);
            const std::string found = "\"ProducerDatas\"[" + std::to_string(i) + "].\"UpgradeItems\"[" +
                                      std::to_string(level) + "] of \"" + producer->ID() +
                                      "\" has a negative upgrade price (" +
                                      std::to_string(saved.UpgradePriceStars()) + " coins, " +
                                      std::to_string(saved.UpgradePriceDiamonds()) + " diamonds)";
            if (stars < 0 || diamonds < 0)
            {
                changed.push_back(found + " and the location config has none to use; the upgrade from that "
                                          "level is refused");
            }
            else
            {
                changed.push_back(found + "; " + std::to_string(stars) + " coins and " +
                                  std::to_string(diamonds) + " diamonds of the location config are used");
            }
            // The item is replaced as a whole, so the saved timing and ingredient price are
            // carried over with the prices.
            producer->SetUpgradeItem(level, IngredientProducerDataUpgradeItem(saved.ProducingTiming(),
                                                                              saved.IngredientPrice(), stars,
                                                                              diamonds));
        }
    }
    return changed;
}

// Has to run on the parsed JSON before the record is read from it. A document of another shape is
// left untouched for the reader to judge.
std::vector<std::string> LocationFileData::SkipProducersWithoutId(engine::Json& json)
{
    std::vector<std::string> skipped;
    if (!json.is_object())
    {
        return skipped;
    }
    const auto producers = json.find("ProducerDatas");
    if (producers == json.end() || !producers->is_array())
    {
        return skipped;
    }
    engine::Json kept = engine::Json::array();
    for (std::size_t i = 0; i < producers->size(); ++i)
    {
        engine::Json& entry = (*producers)[i];
        const auto id = entry.is_object() ? entry.find("ID") : entry.end();
        // Only an explicit null drops an entry; one without an "ID" key, or one that is not an
        // object, is kept.
        if (entry.is_object() && id != entry.end() && id->is_null())
        {
            skipped.push_back("\"ProducerDatas\"[" + std::to_string(i) +
                              "] has \"ID\": null and names no producer; the entry is skipped");
            continue;
        }
        // Kept entries move to a new array in their old order instead of being erased in place, so
        // the index in each message stays the position in the file: nulls at 1 and 2 are reported
        // as 1 and 2.
        kept.push_back(std::move(entry));
    }
    *producers = std::move(kept);
    return skipped;
}

// Raises OnSet up to twice, once for each member that was still present, and not at all on a
// record already reset. A file saved in this state makes the loader create the location again from
// the config.
void LocationFileData::Reset()
{
    SetID(std::nullopt);
    SetProducerDatas(nullptr);
}

void LocationFileData::EnableIngredientProducer(const std::string& /*ID*/) {}
void LocationFileData::MakeInstantIngredientProducer(const std::string& /*ID*/) {}

} // namespace Core::Game::Play::Location::Data
