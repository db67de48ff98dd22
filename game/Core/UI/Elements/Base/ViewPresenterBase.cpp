#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"

#include "game/Common/SoundManager.h"

namespace Core::UI::Elements::Base
{

ViewPresenterBase::ViewPresenterBase(std::string templateAddress, Common::SoundManager& soundManager)
    : _templateAddress(std::move(templateAddress)), _soundManager(soundManager)
{
}

void ViewPresenterBase::InitializeView() { BindView(); }

void ViewPresenterBase::BindView() { View->OnButtonPressPlaySound.Add(this, &ViewPresenterBase::PlayButtonSound); }

void ViewPresenterBase::PlayButtonSound() { _soundManager.PlayButtonPressSound(); }

} // namespace Core::UI::Elements::Base
