# Sources of this engine module.
find_package(box2d REQUIRED)
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BoxCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CapsuleCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CircleCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactPairTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdgeCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayerMask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Physics2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PolygonCollider2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rigidbody2D.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpringJoint2D.cpp
)
target_link_libraries(engine PRIVATE box2d::box2d)
