package org.adventure.game;

import org.libsdl.app.SDLActivity;

/** SDL's activity, with the game's libraries: SDL, its mixer and the game ("libmain.so"). */
public class AdventureActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "main"};
    }
}
