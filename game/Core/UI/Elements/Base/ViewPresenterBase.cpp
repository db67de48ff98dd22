#include "game/Core/UI/Elements/Base/ViewPresenterBase.h"

#include "engine/core/TypeName.h"
#include "game/Common/SoundManager.h"

#include <stdexcept>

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

void ViewPresenterBase::ThrowViewIsNot(const std::string& viewType) const
{
    throw std::logic_error("the view of " + engine::TypeName(typeid(*this)) + " must be a " + viewType +
                           "; put one at the root of the template '" + _templateAddress + "'");
}

void ViewPresenterBase::PlayButtonSound() { _soundManager.PlayButtonPressSound(); }

} // namespace Core::UI::Elements::Base
