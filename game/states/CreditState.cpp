/*
 * Shows one picture until Escape is released, then goes to the start menu. keyUp() just sets a
 * flag and the next update() makes the change, so the state is not switched from inside a key
 * callback.
 */
#include "game/states/CreditState.h"

#include "engine/app/KeyboardManager.h"
#include "engine/app/VirtualKeyCode.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Sprite.h"
#include "game/app/Game.h"
#include "game/states/StartMenuState.h"

void CreditState::enter(Game* game)
{
    m_game = game;
    PropertySet set = *PropertySetManager::getInstance()->getPropertySet("credits");
    m_image = new orv::Sprite(set.getValue("Image"));
    m_done = false;
    KeyboardManager::getInstance()->addListener(this);
}

void CreditState::exit()
{
    // Unregistered first, so no key release reaches a state that is being taken apart.
    KeyboardManager::getInstance()->removeListener(this);
    delete m_image;
    m_image = nullptr;
}

void CreditState::update(float)
{
    if (m_done) {
        m_game->changeState(new StartMenuState);
    }
}

void CreditState::render()
{
    m_image->render(0.0f, 0.0f);
}

void CreditState::keyUp(int virtualKey)
{
    if (virtualKey == orv::VirtualKeyCode::Escape) {
        m_done = true;
    }
}
