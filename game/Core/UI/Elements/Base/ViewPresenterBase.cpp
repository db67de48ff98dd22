#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"

#include "game/Common/SoundManager.h"

namespace Core::UI::Elements::Base
{

namespace
{
// Only the main thread makes and drops presenters.
std::size_t liveCount = 0;
} // namespace

ViewPresenterBase::ViewPresenterBase(std::string templateAddress, Common::SoundManager& soundManager)
    : _templateAddress(std::move(templateAddress)), _soundManager(soundManager)
{
    ++liveCount;
}

ViewPresenterBase::~ViewPresenterBase() { --liveCount; }

std::size_t ViewPresenterBase::LiveCount() { return liveCount; }

void ViewPresenterBase::InitializeView() { BindView(); }

void ViewPresenterBase::BindView() { View->OnButtonPressPlaySound.Add(this, &ViewPresenterBase::PlayButtonSound); }

void ViewPresenterBase::PlayButtonSound() { _soundManager.PlayButtonPressSound(); }

} // namespace Core::UI::Elements::Base
