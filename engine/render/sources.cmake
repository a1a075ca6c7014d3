# Sources of this engine module.
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Material.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialProperties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleMark.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteQuad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tilemap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TilemapRenderer.cpp
)
