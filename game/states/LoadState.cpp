/*
 * Shows the start picture over the whole screen until a key is released. keyUp() records the
 * release and the next update() changes to the start menu, outside the key callback.
 */
#include "game/states/LoadState.h"

#include "engine/app/KeyboardManager.h"
#include "engine/files/PropertySet.h"
#include "engine/files/PropertySetManager.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureManager.h"
#include "game/app/Game.h"
#include "game/states/StartMenuState.h"

void LoadState::enter(Game* game)
{
    m_keyReleased = false;
    m_game = game;
    KeyboardManager::getInstance()->addListener(this);
    PropertySet set = *PropertySetManager::getInstance()->getPropertySet("startimage");
    // Fetched from the texture manager, not made here, so exit() does not delete it.
    m_image = TextureManager::getInstance()->getImage(set.getValue("Image"));
}

void LoadState::exit()
{
    KeyboardManager::getInstance()->removeListener(this);
}

void LoadState::update(float)
{
    if (m_keyReleased) {
        m_game->changeState(new StartMenuState);
    }
}

void LoadState::render()
{
    Renderer::getInstance()->drawTexture(m_image->getTexture(), 0, 0, Screen::Width, Screen::Height, 0.0f, 0.0f);
}

void LoadState::keyUp(int)
{
    m_keyReleased = true;
}
