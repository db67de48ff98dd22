#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaController.h"

namespace Core::Analythics
{

// The session component: counts app starts and play time in the key-value settings and, when the
// app quits, has the analytics controller report the play-time event. It has to exist, injected,
// before the project-wide services initialise, and lives across scenes until the app quits.
//
// Both stored play times grow only when the app is paused; "now" is the game clock in seconds.
class AppMetricaMonoController final : public engine::Component,
                                       public engine::di::Injectable<AppMetricaMonoController>
{
public:
    static constexpr const char* SessionNumberKey = "PlayerSessionNumber";
    static constexpr const char* SessionPlaytimeKey = "SessionPlaytime";
    static constexpr const char* TotalPlaytimeKey = "TotalPlaytime";

    void Inject(Analythics::AppMetricaController& appMetricaController);

    // Stored total play time of every run, in minutes, without the stretch since the last start or
    // resume.
    [[nodiscard]] float GetTotalPlaytime() const;
    // This run's stored play time plus, unless paused, the stretch since the last start or resume,
    // in minutes.
    [[nodiscard]] float GetSessionPlaytime() const;
    [[nodiscard]] int GetSessionNumber() const { return sessionNumber; }
    // Adds the stretch since the last start or resume to the stored total.
    void UpdateTotalPlaytime();

    [[nodiscard]] bool IsPaused() const { return isPaused; }

    // AppMetricaController adds its play-time report here; nothing raises it.
    engine::Event<> SessionEnded;
    Analythics::AppMetricaController* AppMetricaController = nullptr;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    [[nodiscard]] static float Now();

    int sessionNumber = 0;
    float sessionStartTime = 0.0f;
    bool isPaused = false;
};

} // namespace Core::Analythics
