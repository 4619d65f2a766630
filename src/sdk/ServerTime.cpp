/*
 * Parses a world-clock reply and copies its fields by name into a ServerTime. Text that does not
 * parse and JSON that is not an object give the same empty result. The fields' contents are not
 * checked, so the caller has to judge whether currentDateTime is usable.
 */
#include "sdk/ServerTime.h"

std::optional<ServerTime> ServerTime::FromJson(const std::string& text) {
    engine::JsonNode reply;
    if (!engine::JsonNode::TryParse(text, reply) || !reply.IsObject()) return std::nullopt;
    ServerTime time;
    time.id = reply["id"].Value();
    time.currentDateTime = reply["currentDateTime"].Value();
    time.utcOffset = reply["utcOffset"].Value();
    time.isDayLightSavingsTime = reply["isDayLightSavingsTime"].AsBool();
    time.dayOfTheWeek = reply["dayOfTheWeek"].Value();
    time.timeZoneName = reply["timeZoneName"].Value();
    time.currentFileTime = reply["currentFileTime"].Value();
    time.ordinalDate = reply["ordinalDate"].AsInt();
    time.serviceResponse = reply["serviceResponse"].Value();
    return time;
}
