#pragma once

// Declarations of the classes of engine/sdk/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace engine::sdk::ads
{

class AdNetwork;
class InterstitialAd;
class RewardedAd;

} // namespace engine::sdk::ads

namespace engine::sdk::crash
{

class CrashReporter;

} // namespace engine::sdk::crash

namespace engine::sdk::services
{

class OnlineServices;

} // namespace engine::sdk::services

namespace engine::sdk::social
{

class SocialNetwork;

} // namespace engine::sdk::social
